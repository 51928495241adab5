// varo-editor report LEVEL [--out FILE.html]: a page a designer opens in a browser, with the plan of
// the level, each spawner's Details panel and units, and the level's warnings.
#pragma once

#include "Command.h"

#include <string>
#include <vector>

class FLevelDocument;

class FReportCommand : public ICommand
{
public:
	const char* GetName() const override { return "report"; }
	const char* GetSummary() const override { return "write a level's report page (plan, panels, units) as HTML"; }
	const char* GetHelp() const override;
	int Run(const std::vector<std::string>& Args, FCommandContext& Context) override;
};

// Where a level's report goes unless told: beside it, with the extension .html.
std::string GetReportPathBeside(const std::string& LevelPath);

// Writes the report of Document (read from LevelPath, with the reader's Warnings) to OutPath,
// drawing each spawner's panel with the editor module loaded. False after reporting why.
bool WriteLevelReport(FCommandContext& Context, const char* CommandName, const FLevelDocument& Document,
	const std::string& LevelPath, const std::vector<std::string>& Warnings, const std::string& OutPath);
