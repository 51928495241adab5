// varo-editor new LEVEL [--force]: an empty level file to start from.
#pragma once

#include "Command.h"

class FNewCommand : public ICommand
{
public:
	const char* GetName() const override { return "new"; }
	const char* GetSummary() const override { return "create an empty level file"; }
	const char* GetHelp() const override;
	int Run(const std::vector<std::string>& Args, FCommandContext& Context) override;
};
