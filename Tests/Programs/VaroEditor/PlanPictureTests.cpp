// The plan's gathering from a world built in the test, and the text helpers of its drawing.
#include "Commands/PlanPicture.h"
#include "EditorRun.h"
#include "Levels/LevelSession.h"
#include "TextChecks.h"
#include "TextConversion.h"

#include "Animation/SkeletalMeshActor.h"
#include "Engine/Level.h"
#include "Engine/StaticMeshActor.h"
#include "Engine/World.h"
#include "Queue/BaseSpawn.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>

using VaroTest::CountOf;

// Builds a small editor world in memory, passes its actors to GatherLevelPlan and checks the
// spawners, units, empty slots and other actors that come back, in some tests also the SVG that
// WritePlanSvg makes of them. The plan's units point at live actors, so they are compared before
// TearDown destroys the world. The plain tests at the end need no world: they feed tables of input
// to the helpers that write escaped text and numbers.
class PlanGatherTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		std::ostringstream Out;
		std::ostringstream Err;
		FCommandContext Context{Out, Err};
		ASSERT_TRUE(PrepareLevelWork(Context, "test")) << Err.str();
		World = UWorld::CreateWorld(EWorldType::Editor, false);
	}

	void TearDown() override
	{
		// The world is destroyed first, so that the collection, which keeps no object for its
		// flags, can reclaim what it held before the next test.
		World->DestroyWorld(false);
		CollectGarbage(RF_NoFlags);
	}

	ABaseSpawn* SpawnSpawner(const FVector& Location, float Yaw = 0.f)
	{
		return World->SpawnActor<ABaseSpawn>(ABaseSpawn::StaticClass(), FTransform(FRotator(0.f, Yaw, 0.f), Location));
	}

	AStaticMeshActor* SpawnMeshActor(const FVector& Location, float Yaw = 0.f)
	{
		FActorSpawnParameters Parameters;
		// Spawns exactly where asked even when something is in the way, as when Far below starts
		// at the origin where a spawner already stands.
		Parameters.SpawnCollisionHandlingOverride = ESpawnActorCollisionHandlingMethod::AlwaysSpawn;
		return World->SpawnActor<AStaticMeshActor>(
			AStaticMeshActor::StaticClass(), FTransform(FRotator(0.f, Yaw, 0.f), Location), Parameters);
	}

	TArray<AActor*> LevelActors() const
	{
		// Keeps the order of the level's array, which the tests rely on when they expect the
		// spawner made first at Spawners[0]. Null and destroyed entries are skipped.
		TArray<AActor*> Actors;
		for (AActor* Actor : World->PersistentLevel->Actors)
		{
			if (IsValid(Actor))
			{
				Actors.Add(Actor);
			}
		}
		return Actors;
	}

	UWorld* World = nullptr;
};

TEST_F(PlanGatherTest, PreviewsBelongToTheFirstSpawnerThatListsThem)
{
	ABaseSpawn* First = SpawnSpawner(FVector(0.f, 0.f, 0.f), 90.f);
	ABaseSpawn* Second = SpawnSpawner(FVector(1000.f, 0.f, 0.f));
	AStaticMeshActor* Shared = SpawnMeshActor(FVector(100.f, 0.f, 0.f), 45.f);
	AStaticMeshActor* Own = SpawnMeshActor(FVector(1100.f, 0.f, 0.f));
	AStaticMeshActor* Rock = SpawnMeshActor(FVector(-500.f, 300.f, 0.f));
	// An entry may also name an actor of another level: not one to draw in this one.
	UWorld* Elsewhere = UWorld::CreateWorld(EWorldType::Editor, false);
	AStaticMeshActor* Foreign = Elsewhere->SpawnActor<AStaticMeshActor>(AStaticMeshActor::StaticClass(), FTransform(FVector(50.f, 0.f, 0.f)));
	ASSERT_NE(Foreign, nullptr);
	// Of these three entries only Shared counts, so First ends with one unit. Second lists Shared
	// too but comes later, so its one unit is Own.
	First->RuntimeStaticMeshActors = {Shared, nullptr, Foreign};
	Second->RuntimeStaticMeshActors = {Shared};
	Second->RuntimeActors = {Own};
	Second->PreviewType = EPreviewType::E_Preview_ActorClass;

	const FLevelPlan Plan = GatherLevelPlan(LevelActors());
	// Takes Foreign, the last entry, off the array before its world goes, so that First names no
	// actor of a destroyed world. Both steps come before the ASSERTs below, which would return
	// early and skip them.
	First->RuntimeStaticMeshActors.Pop();
	Elsewhere->DestroyWorld(false);
	ASSERT_EQ(Plan.Spawners.size(), 2u);
	EXPECT_EQ(Plan.Spawners[0].Name, ToStdString(First->GetName()));
	EXPECT_NEAR(Plan.Spawners[0].Yaw, 90.0, 1e-3);
	EXPECT_EQ(Plan.Spawners[0].NumUnits, 1);
	EXPECT_EQ(Plan.Spawners[1].NumUnits, 1);
	EXPECT_EQ(Plan.Spawners[1].PreviewKind, EPlanUnitKind::ActorClass);
	ASSERT_EQ(Plan.Units.size(), 2u);
	EXPECT_EQ(Plan.Units[0].Actor, Shared);
	EXPECT_EQ(Plan.Units[0].Spawner, 0);
	EXPECT_EQ(Plan.Units[0].Kind, EPlanUnitKind::StaticMesh);
	EXPECT_NEAR(Plan.Units[0].Yaw, 45.0, 1e-3);
	EXPECT_EQ(Plan.Units[1].Actor, Own);
	EXPECT_EQ(Plan.Units[1].Spawner, 1);
	EXPECT_EQ(Plan.Units[1].Kind, EPlanUnitKind::ActorClass);
	// Neither a spawner nor a preview is drawn a second time as another actor.
	ASSERT_EQ(Plan.OtherActors.size(), 1u);
	EXPECT_EQ(Plan.OtherActors[0].X, Rock->GetActorLocation().X);
}

TEST_F(PlanGatherTest, ASlotIsEmptyUnlessAPreviewOfItsOwnSpawnerStandsOnIt)
{
	ABaseSpawn* Spawner = SpawnSpawner(FVector(0.f, 0.f, 0.f));
	ABaseSpawn* Neighbour = SpawnSpawner(FVector(0.f, 5000.f, 0.f));
	// Matters only for the slot colour checked at the end: it must follow this setting, although
	// the previews listed are static mesh actors.
	Spawner->PreviewType = EPreviewType::E_Preview_SkeletalMesh;
	struct FCase
	{
		const char* Name;
		FVector Slot;
		FVector Preview; // of the spawner, or of the neighbour when bNeighbours
		bool bNeighbours;
		bool bEmpty;
	};
	// Height is ignored and the limit lies between 0.92 and 1.5 units: (299.3, 100.6) is about
	// 0.92 from its slot and fills it, 401.5 is 1.5 from 400 and does not. 299.3 and 300, like
	// -0.4 and 0.3, fall in different whole-unit cells, so a search of the slot's own cell alone
	// would miss them. The slots lie far enough apart that no row's preview can fill another row's
	// slot.
	const FCase Cases[] = {
		{"on the slot", FVector(100.f, 100.f, 0.f), FVector(100.f, 100.f, 0.f), false, false},
		{"a height apart", FVector(200.f, 100.f, 0.f), FVector(200.f, 100.f, 500.f), false, false},
		{"within a centimetre, across a cell border", FVector(300.f, 100.f, 0.f), FVector(299.3f, 100.6f, 0.f), false, false},
		{"a centimetre and a half away", FVector(400.f, 100.f, 0.f), FVector(401.5f, 100.f, 0.f), false, true},
		{"a negative place", FVector(-0.4f, -100.f, 0.f), FVector(0.3f, -100.f, 0.f), false, false},
		{"another spawner's preview", FVector(500.f, 100.f, 0.f), FVector(500.f, 100.f, 0.f), true, true},
	};
	for (const FCase& Case : Cases)
	{
		Spawner->RuntimeTransforms.Add(FTransform(Case.Slot));
		AStaticMeshActor* Preview = SpawnMeshActor(Case.Preview);
		(Case.bNeighbours ? Neighbour : Spawner)->RuntimeStaticMeshActors.Add(Preview);
	}

	const FLevelPlan Plan = GatherLevelPlan(LevelActors());
	ASSERT_EQ(Plan.Spawners.size(), 2u);
	EXPECT_EQ(Plan.Spawners[0].NumSlots, int32(std::size(Cases)));
	// Walks EmptySlots in step with the cases, so it needs the plan to keep the order of
	// RuntimeTransforms. It moves on only at a match: the 1.5 unit row takes entry 0, the
	// neighbour's row entry 1, and the final 2 must equal the size, which catches surplus entries.
	size_t NextEmpty = 0;
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		const bool bListed = NextEmpty < Plan.EmptySlots.size() && Plan.EmptySlots[NextEmpty].X == Case.Slot.X
			&& Plan.EmptySlots[NextEmpty].Y == Case.Slot.Y;
		EXPECT_EQ(bListed, Case.bEmpty);
		if (bListed)
		{
			EXPECT_EQ(Plan.EmptySlots[NextEmpty].Spawner, 0);
			++NextEmpty;
		}
	}
	EXPECT_EQ(NextEmpty, Plan.EmptySlots.size());
	EXPECT_EQ(Plan.Spawners[0].NumEmptySlots, 2);

	// Empty slots take the colour of their spawner's preview kind.
	std::string Svg;
	WritePlanSvg(Plan, EPlanSvgForm::Inline, Svg);
	EXPECT_EQ(CountOf(Svg, std::string("<g class=\"slots\" stroke=\"") + GetPlanKindColour(EPlanUnitKind::SkeletalMesh) + "\">"), 1u);
	EXPECT_EQ(CountOf(Svg, "<use xlink:href=\"#slot\" x="), 2u);
}

TEST_F(PlanGatherTest, ChosenActorsAloneAreDrawnWithWhatTheirSpawnersHold)
{
	ABaseSpawn* Chosen = SpawnSpawner(FVector(0.f, 0.f, 0.f));
	ABaseSpawn* Other = SpawnSpawner(FVector(3000.f, 0.f, 0.f));
	AStaticMeshActor* ChosenPreview = SpawnMeshActor(FVector(100.f, 0.f, 0.f));
	AStaticMeshActor* OtherPreview = SpawnMeshActor(FVector(3100.f, 0.f, 0.f));
	AStaticMeshActor* LoosePreview = SpawnMeshActor(FVector(3200.f, 0.f, 0.f));
	AStaticMeshActor* Rock = SpawnMeshActor(FVector(-500.f, 0.f, 0.f));
	SpawnMeshActor(FVector(-800.f, 0.f, 0.f));
	Chosen->RuntimeStaticMeshActors = {ChosenPreview};
	Chosen->RuntimeTransforms = {FTransform(FVector(100.f, 0.f, 0.f)), FTransform(FVector(200.f, 0.f, 0.f))};
	Other->RuntimeStaticMeshActors = {OtherPreview, LoosePreview};
	Other->RuntimeTransforms = {FTransform(FVector(3300.f, 0.f, 0.f))};

	// The second argument narrows the plan. Chosen brings its preview and its unfilled slot at
	// 200; Other was not chosen, so OtherPreview and the slot at 3300 stay out, as does the
	// unnamed actor at -800.
	const FLevelPlan Plan = GatherLevelPlan(LevelActors(), {Chosen, Rock, LoosePreview});
	ASSERT_EQ(Plan.Spawners.size(), 1u);
	EXPECT_EQ(Plan.Spawners[0].Name, ToStdString(Chosen->GetName()));
	ASSERT_EQ(Plan.Units.size(), 2u);
	EXPECT_EQ(Plan.Units[0].Actor, ChosenPreview);
	EXPECT_EQ(Plan.Units[0].Spawner, 0);
	// A preview chosen without its spawner: drawn as a preview, linked to nothing.
	EXPECT_EQ(Plan.Units[1].Actor, LoosePreview);
	EXPECT_EQ(Plan.Units[1].Spawner, INDEX_NONE);
	ASSERT_EQ(Plan.EmptySlots.size(), 1u);
	EXPECT_EQ(Plan.EmptySlots[0].X, 200.0);
	ASSERT_EQ(Plan.OtherActors.size(), 1u);
	EXPECT_EQ(Plan.OtherActors[0].X, -500.0);

	std::string Svg;
	WritePlanSvg(Plan, EPlanSvgForm::Inline, Svg);
	// ChosenPreview gives the link; LoosePreview has no spawner index and must add none.
	EXPECT_EQ(CountOf(Svg, "M0 0L"), 1u) << "one link, from the chosen spawner";
}

TEST_F(PlanGatherTest, PlacesThatAreNotNumbersAreCountedAndLeftOut)
{
	const float NaN = std::numeric_limits<float>::quiet_NaN();
	const float Infinity = std::numeric_limits<float>::infinity();
	ABaseSpawn* Spawner = SpawnSpawner(FVector(0.f, 0.f, 0.f));
	AStaticMeshActor* Lost = SpawnMeshActor(FVector(100.f, 0.f, 0.f));
	Lost->SetActorLocation(FVector(NaN, 0.f, 0.f));
	AStaticMeshActor* Far = SpawnMeshActor(FVector(0.f, 0.f, 0.f));
	Far->SetActorLocation(FVector(0.f, Infinity, 0.f));
	Spawner->RuntimeStaticMeshActors = {Lost};
	Spawner->RuntimeTransforms = {FTransform(FVector(NaN, NaN, 0.f)), FTransform(FVector(100.f, 0.f, 0.f))};

	const FLevelPlan Plan = GatherLevelPlan(LevelActors());
	// The three are Lost, Far and the first slot. Lost counts once, as a preview, and not again as
	// another actor. The slot at 100 is finite and stays empty because Lost has moved away from
	// it.
	EXPECT_EQ(Plan.NumNotFinite, 3);
	EXPECT_TRUE(Plan.Units.empty());
	EXPECT_TRUE(Plan.OtherActors.empty());
	ASSERT_EQ(Plan.EmptySlots.size(), 1u);

	std::string Svg;
	WritePlanSvg(Plan, EPlanSvgForm::Standalone, Svg);
	// The whole SVG text is searched, so a label or attribute that merely contains one of these
	// strings, such as "info", fails too.
	for (const char* Bad : {"nan", "inf", "NaN", "Inf"})
	{
		EXPECT_EQ(Svg.find(Bad), std::string::npos) << Bad;
	}
	EXPECT_NE(Svg.find("3 places not drawn (not a finite location)"), std::string::npos);
}

TEST(PlanTextTest, MarkupIsEscapedAndOnlyValidUtf8PassesThrough)
{
	struct FCase
	{
		const char* Name;
		std::string Text;
		std::string Expected;
	};
	// U+FFFD, the replacement character, in UTF-8.
	const std::string R = "\xEF\xBF\xBD";
	// Malformed input gives one replacement for each bad byte: the surrogate's three bytes give
	// three. U+FFFF is well-formed UTF-8 but not allowed in XML, so its three bytes give a single
	// one. The control character row passes its length because the string would otherwise end at
	// the zero byte.
	const FCase Cases[] = {
		{"markup characters", "a<b>&\"c'", "a&lt;b&gt;&amp;&quot;c&#39;"},
		{"an entity stays text", "&amp;", "&amp;amp;"},
		{"Chinese", "\xE6\xAD\xA3\xE6\x96\xB9\xE5\xBD\xA2\xE9\x98\xB5\xE5\x88\x97", "\xE6\xAD\xA3\xE6\x96\xB9\xE5\xBD\xA2\xE9\x98\xB5\xE5\x88\x97"},
		{"four-byte character", "\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
		{"tab and line ends", "a\tb\nc\r", "a\tb\nc\r"},
		{"control characters", std::string("a\0b\x1b", 4), "a" + R + "b" + R},
		{"overlong slash", "\xC0\xAF", R + R},
		{"surrogate", "\xED\xA0\x80", R + R + R},
		{"cut short at the end", "ab\xE6\xAD", "ab" + R + R},
		{"lone continuation", "\x80x", R + "x"},
		{"beyond U+10FFFF", "\xF4\x90\x80\x80", R + R + R + R},
		{"non-character U+FFFF", "\xEF\xBF\xBF", R},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		std::string Out;
		AppendEscapedMarkup(Out, Case.Text);
		EXPECT_EQ(Out, Case.Expected);
	}
}

TEST(PlanTextTest, NumbersAreShortAndExact)
{
	struct FCase
	{
		double Value;
		int Decimals;
		const char* Expected;
	};
	// Values are rounded to the given decimals, then lose trailing zeros and the sign of a zero:
	// -0.04 becomes "0", not "-0.0". Halves go away from zero: 1.25 is exact in binary, and
	// printf's usual round-to-even would give 1.2. 1e20 is written without an exponent and is too
	// large for a 64-bit integer, so scaling through one would break it.
	const FCase Cases[] = {
		{0.0, 1, "0"},
		{-0.0, 1, "0"},
		{-0.04, 1, "0"},
		{100.0, 1, "100"},
		{-250.5, 1, "-250.5"},
		{1.25, 1, "1.3"},
		{-1.25, 1, "-1.3"},
		{0.1 + 0.2, 4, "0.3"},
		{12.3456789, 4, "12.3457"},
		{0.00004, 4, "0"},
		{1e20, 1, "100000000000000000000"},
		{std::numeric_limits<double>::quiet_NaN(), 1, "0"},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Expected);
		std::string Out;
		AppendPlanNumber(Out, Case.Value, Case.Decimals);
		EXPECT_EQ(Out, Case.Expected);
	}
}
