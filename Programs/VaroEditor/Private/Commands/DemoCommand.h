// varo-editor demo [--json] [--out FILE]: the course of work of a level designer on the embedded
// default: a square-formation spawner from the samples, a skeletal-mesh preview, the tag
// "Spawn.Type.Square", a 10 x 10 layout, then clearing; the level is saved at the end.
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
