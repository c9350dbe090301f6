#include "game/content/LevelDescription.h"

#include "game/content/ContentNode.h"
#include "game/content/LevelLookReader.h"

LevelDescription ReadLevelDescription(const ContentFolder& content, const std::filesystem::path& relative) {
    return ContentNode::ReadFile(content, relative, [](const ContentNode& root) {
        LevelDescription level;
        level.name = root.Text("name");
        if (const auto look = root.OptionalObject("look")) level.look = ReadLevelLook(*look);
        return level;
    });
}
