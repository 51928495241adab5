// varo-editor call LEVEL ACTOR FUNCTION: one of the actor's functions without parameters, as a
// designer presses an editor button (CallInEditor) of the Details panel.
#pragma once

#include "Command.h"

class FCallCommand : public ICommand
{
public:
	const char* GetName() const override { return "call"; }
	const char* GetSummary() const override { return "call an editor function of an actor in a level"; }
	const char* GetHelp() const override;
	int Run(const std::vector<std::string>& Args, FCommandContext& Context) override;
};
