#include "game/content/LevelDescription.h"

#include "game/content/ContentNode.h"

LevelDescription ReadLevelDescription(const std::filesystem::path& levelFile) {
    const nlohmann::ordered_json document = ContentNode::LoadFile(levelFile);
    const ContentNode root(levelFile.string(), document);
    root.ExpectOnly({"name"});
    LevelDescription level;
    level.name = root.Text("name");
    return level;
}
