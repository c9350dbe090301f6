#pragma once
// The save tree as one compact JSON document: members in declaration order, each stored
// value as {"Value":...}, upgrades as an object keyed by upgrade name in map order.

#include <memory>
#include <string>
#include <string_view>

#include "game/core/SaveLoadData.h"

/// The document of `data`, byte for byte what the preference store keeps.
std::string WriteSaveDocument(const SaveLoadData& data);

/// Reads a document on top of the defaults: members present overwrite their defaults,
/// absent ones keep them, unknown ones are ignored. A member of the wrong kind, or a value
/// outside what the game can reach (a level below 1, negative coins, an upgrade level outside
/// 0 to 20, a price that is not 100, 200, ... 2100), keeps its default while every other value
/// is read; `problem` names each such member in one line (empty when there is none). Returns
/// nullptr, with the reason in `problem`, when the text is no document of the tree at all: not
/// JSON, not an object, larger than 1 MiB or nested deeper than 64 levels.
std::unique_ptr<SaveLoadData> ReadSaveDocument(std::string_view text, std::string& problem);
