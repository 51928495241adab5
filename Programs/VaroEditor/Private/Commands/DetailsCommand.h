// varo-editor details LEVEL ACTOR...: the Details panel of actors of a level, with the designer's
// actions on it (set a row, press a button, open a row), drawn as text or JSON; the level is saved
// when the actions changed it.
#pragma once

#include "Command.h"

class FDetailsCommand : public ICommand
{
public:
	const char* GetName() const override { return "details"; }
	const char* GetSummary() const override { return "show and edit actors through the Details panel"; }
	const char* GetHelp() const override;
	int Run(const std::vector<std::string>& Args, FCommandContext& Context) override;
};
