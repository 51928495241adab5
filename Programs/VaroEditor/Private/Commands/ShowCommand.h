// varo-editor show LEVEL [ACTOR] [--json]: what a level holds, read only.
#pragma once

#include "Command.h"

class FShowCommand : public ICommand
{
public:
	const char* GetName() const override { return "show"; }
	const char* GetSummary() const override { return "list a level's actors and their values"; }
	const char* GetHelp() const override;
	int Run(const std::vector<std::string>& Args, FCommandContext& Context) override;
};
