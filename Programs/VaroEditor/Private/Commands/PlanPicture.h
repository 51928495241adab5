// The top-down plan of a level: what it shows, gathered from the level's actors, and its drawing as
// an SVG 1.1 picture.
//
// The picture is the editor's top view: X to the right, Y down, lengths in centimetres. Spawners are
// labelled markers pointing where they face; their preview actors are glyphs by kind (static mesh,
// skeletal mesh, actor class), turned by their yaw and linked to the spawner whose Runtime… array
// holds them; the spawner's stored slots that no preview of its own stands on are hollow marks in
// the colour of its preview kind; every other actor is a grey dot. Every glyph is one <use> of a
// symbol the picture defines once, so the file grows by a fixed amount per actor.
#pragma once

#include "CoreMinimal.h"

#include <string>
#include <string_view>
#include <vector>

class AActor;

enum class EPlanUnitKind : uint8
{
	StaticMesh,
	SkeletalMesh,
	ActorClass,
};

struct FPlanSpawner
{
	const AActor* Actor = nullptr;
	std::string Name;
	// The class's path name ("/Game/Blueprints/BP_SquareFormation.BP_SquareFormation_C").
	std::string ClassPath;
	double X = 0.0;
	double Y = 0.0;
	double Yaw = 0.0;
	// The kind its PreviewType spawns: the colour of its empty slots.
	EPlanUnitKind PreviewKind = EPlanUnitKind::StaticMesh;
	int32 NumUnits = 0;
	int32 NumSlots = 0;
	int32 NumEmptySlots = 0;
};

// A preview actor: an entry of a spawner's Runtime… arrays.
struct FPlanUnit
{
	const AActor* Actor = nullptr;
	double X = 0.0;
	double Y = 0.0;
	double Yaw = 0.0;
	EPlanUnitKind Kind = EPlanUnitKind::StaticMesh;
	// Index into FLevelPlan::Spawners of its owner; INDEX_NONE when the owner is not drawn.
	int32 Spawner = INDEX_NONE;
};

// A stored slot without an actor, or any other actor: a place only.
struct FPlanPoint
{
	double X = 0.0;
	double Y = 0.0;
	int32 Spawner = INDEX_NONE;
};

struct FLevelPlan
{
	// The level's name, shown in the title.
	std::string Title;
	// In the level's save order.
	std::vector<FPlanSpawner> Spawners;
	// Per spawner in order, in the order of its arrays (static meshes, skeletal meshes, actors).
	std::vector<FPlanUnit> Units;
	std::vector<FPlanPoint> EmptySlots;
	std::vector<FPlanPoint> OtherActors;
	// Actors or slots left out because their location is not a finite number.
	int32 NumNotFinite = 0;
};

// A slot counts as filled when a preview actor of its own spawner stands within this distance of
// it, measured in the picture's plane.
inline constexpr double PlanSlotTolerance = 1.0;

// Gathers the plan from the level's actors (in save order). With a non-empty Only, only those
// actors are drawn, each spawner among them with its previews and slots.
FLevelPlan GatherLevelPlan(const TArray<AActor*>& Actors, const std::vector<const AActor*>& Only = {});

enum class EPlanSvgForm : uint8
{
	// A file of its own: the XML declaration first.
	Standalone,
	// Inside an HTML page: the <svg> element only.
	Inline,
};

// Appends the picture to Out. The same plan gives the same bytes.
void WritePlanSvg(const FLevelPlan& Plan, EPlanSvgForm Form, std::string& Out);

// The colour a kind is drawn in ("#rrggbb") and its name in the legend.
const char* GetPlanKindColour(EPlanUnitKind Kind);
const char* GetPlanKindName(EPlanUnitKind Kind);

// Appends Text escaped for XML and HTML text and attribute values alike: & < > " ' as entities,
// control characters other than tab and line ends and bytes that are not UTF-8 as U+FFFD.
void AppendEscapedMarkup(std::string& Out, std::string_view Text);

// A number with at most Decimals digits after the point, trailing zeros dropped, "-0" as "0".
void AppendPlanNumber(std::string& Out, double Value, int Decimals);
