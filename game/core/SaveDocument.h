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
/// absent ones keep them, unknown ones are ignored. Returns nullptr when the text cannot be
/// read as the save tree (not JSON, or a member of the wrong kind), with the reason in `problem`.
std::unique_ptr<SaveLoadData> ReadSaveDocument(std::string_view text, std::string& problem);
