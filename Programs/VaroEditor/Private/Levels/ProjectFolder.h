// The project a level belongs to, for what is read from the project's Config folder (its gameplay
// tags): the folder given with --project, else the nearest folder at or above the level file that
// holds a .uproject, else the working directory.
#pragma once

#include "Command.h"

#include <string>

// The project folder by the rule above (ProjectOption null when --project was not given).
std::string FindProjectFolder(const std::string& LevelPath, const std::string* ProjectOption);

// Makes Folder the project and reads its gameplay tags. False (after reporting) when --project
// names a folder that does not exist.
bool UseProjectFolder(FCommandContext& Context, const char* CommandName, const std::string& LevelPath, const std::string* ProjectOption);
