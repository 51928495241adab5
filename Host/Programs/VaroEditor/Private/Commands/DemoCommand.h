// varo-editor demo [--json]: the course of work of a level designer, in memory, on the embedded
// default: a square-formation spawner from the samples, a skeletal-mesh preview, the tag
// "Spawn.Type.Square", a 10 x 10 layout, then clearing.
#pragma once

#include "Command.h"

class FDemoCommand : public ICommand
{
public:
	const char* GetName() const override { return "demo"; }
	const char* GetSummary() const override { return "run a designer's course of work on the embedded sample"; }
	const char* GetHelp() const override;
	int Run(const std::vector<std::string>& Args, FCommandContext& Context) override;
};
