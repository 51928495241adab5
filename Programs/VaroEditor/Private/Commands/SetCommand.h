// varo-editor set LEVEL ACTOR PATH=VALUE...: property values of one actor, as typed into the
// Details panel; all of them are saved or none.
#pragma once

#include "Command.h"

class FSetCommand : public ICommand
{
public:
	const char* GetName() const override { return "set"; }
	const char* GetSummary() const override { return "set properties of an actor in a level"; }
	const char* GetHelp() const override;
	int Run(const std::vector<std::string>& Args, FCommandContext& Context) override;
};
