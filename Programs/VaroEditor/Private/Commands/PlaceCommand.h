// varo-editor place LEVEL CLASS [--name NAME] [--at X,Y,Z]: one more actor in a level, as a designer
// drops a class from the content browser into the viewport.
#pragma once

#include "Command.h"

class FPlaceCommand : public ICommand
{
public:
	const char* GetName() const override { return "place"; }
	const char* GetSummary() const override { return "place an actor of a class in a level"; }
	const char* GetHelp() const override;
	int Run(const std::vector<std::string>& Args, FCommandContext& Context) override;
};
