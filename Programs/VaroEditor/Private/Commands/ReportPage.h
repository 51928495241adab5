// The report of a level: one self-contained HTML page (UTF-8, CSS inline, no script, nothing
// fetched) with the plan as inline SVG, the level's warnings, and for each spawner its Details panel
// as the designer sees it and a table of its units.
//
// The panel is drawn from the view's drawing: categories with their groups and rows, the advanced
// rows of a category folded behind a toggle that needs no script (<details>); a Collapsed row is
// absent, a Hidden one is an empty space of a row's height; tool tips and value texts are titles.
#pragma once

#include "Commands/PlanPicture.h"
#include "CoreMinimal.h"
#include "Host/DetailsViewDrawing.h"

#include <string>
#include <vector>

class FLevelDocument;

// One entry of a spawner's Runtime… arrays.
struct FReportUnit
{
	// The entry as `set` names it: "RuntimeSkeletalMeshActors(3)".
	std::string Entry;
	// "None" for an entry whose actor is gone.
	std::string Actor;
	std::string ClassPath;
	std::string Location;
	std::string Yaw;
};

struct FReportSpawner
{
	std::string Name;
	std::string ClassPath;
	std::vector<FReportUnit> Units;
	int32 NumSlots = 0;
	int32 NumEmptySlots = 0;
	FDetailsViewDrawing Panel;
};

struct FLevelReport
{
	// The level's file name, in the title.
	std::string Title;
	FLevelPlan Plan;
	std::vector<FReportSpawner> Spawners;
	// The reader's warnings, as varo-editor prints them.
	std::vector<std::string> Warnings;
	int32 NumKeptActorBlocks = 0;
	int32 NumKeptLines = 0;
};

// Everything of the report but the panels (left empty) and the warnings, from the document.
FLevelReport GatherLevelReport(const FLevelDocument& Document, const std::string& Title);

// Appends the page to Out.
void WriteReportHtml(const FLevelReport& Report, std::string& Out);

// Appends one panel: a <div class="panel"> with its categories.
void AppendDetailsPanelHtml(const FDetailsViewDrawing& Panel, std::string& Out);
