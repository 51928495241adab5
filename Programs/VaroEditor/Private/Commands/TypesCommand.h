// varo-editor types [NAME] [--json]: the reflected vocabulary of the game module.
#pragma once

#include "Command.h"

class FTypesCommand : public ICommand
{
public:
	const char* GetName() const override { return "types"; }
	const char* GetSummary() const override { return "list the reflected enums, structs and classes of the game module"; }
	const char* GetHelp() const override;
	int Run(const std::vector<std::string>& Args, FCommandContext& Context) override;
};
