// varo-editor plan LEVEL [--out FILE.svg] [--actor NAME]...: the level seen from above, as an SVG
// picture.
#pragma once

#include "Command.h"

#include <string>

class FPlanCommand : public ICommand
{
public:
	const char* GetName() const override { return "plan"; }
	const char* GetSummary() const override { return "draw a level from above as an SVG picture"; }
	const char* GetHelp() const override;
	int Run(const std::vector<std::string>& Args, FCommandContext& Context) override;
};

// Saves what a command made from the level at LevelPath to OutPath, atomically; refuses to write over
// the level itself. False after reporting why.
bool SaveCommandOutput(FCommandContext& Context, const char* CommandName, const std::string& LevelPath,
	const std::string& OutPath, const std::string& Bytes);
