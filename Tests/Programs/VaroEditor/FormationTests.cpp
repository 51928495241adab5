/*
 * Checks the slot positions and transforms computed for the spawn formations against counts, gaps
 * and coordinates worked out by hand. MakeSquare builds the input, ComputeFormationSlots turns it
 * into positions, and SmallestGap reduces a set of positions to one number that a table row can
 * state. Single positions are checked apart from the table, since two different shapes can share a
 * count and a gap. ComputeFormationTransforms gets its own test, because there the order in which
 * transforms are combined changes the result.
 */
#include "Samples/Formations.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
	FSquareQueue MakeSquare(int32 X, float XInterval, int32 Y, float YInterval)
	{
		FSquareQueue Square;
		Square.SquareX = X;
		Square.SquareXInterval = XInterval;
		Square.SquareY = Y;
		Square.SquareYInterval = YInterval;
		return Square;
	}

	// The smallest distance between two slots, or -1 with fewer than two.
	float SmallestGap(const TArray<FVector>& Slots)
	{
		// A distance is never negative, so a negative value can mean "no pair seen yet": the first
		// gap replaces it whatever its size, and it is left as the result when there is no pair.
		float Smallest = -1.f;
		for (int32 A = 0; A < Slots.Num(); ++A)
		{
			// Starting after A visits a pair once and never compares a slot with itself, which
			// would make the result 0.
			for (int32 B = A + 1; B < Slots.Num(); ++B)
			{
				const float Gap = (Slots[A] - Slots[B]).Size();
				if (Smallest < 0.f || Gap < Smallest)
				{
					Smallest = Gap;
				}
			}
		}
		return Smallest;
	}
} // namespace

TEST(SampleFormationsTest, EachKindHasItsSlotCountAndSpacing)
{
	struct FCase
	{
		const char* Name;
		ESpawnType Kind;
		FSquareQueue Square;
		int32 ExpectedSlots;
		float ExpectedSmallestGap; // < 0: not checked (random)
	};
	// The counts follow from the shapes. A 10x10 border is 100 slots less the 8x8 inside, so 36;
	// two arms of 4 share their tip, so 7; ring k holds k times SquareY slots, so 6, 12 and 18.
	// The smallest gap of a grid is the smaller of its two intervals, 100 rather than 150 in the
	// first row.
	const FCase Cases[] = {
		{"square 10x10", ESpawnType::E_Spawn_Square, MakeSquare(10, 100.f, 10, 150.f), 100, 100.f},
		{"square 3x1", ESpawnType::E_Spawn_Square, MakeSquare(3, 50.f, 1, 0.f), 3, 50.f},
		{"quadrilateral 10x10 border", ESpawnType::E_Spawm_Quadr, MakeSquare(10, 100.f, 10, 100.f), 36, 100.f},
		{"quadrilateral 1x5 is a line", ESpawnType::E_Spawm_Quadr, MakeSquare(1, 100.f, 5, 80.f), 5, 80.f},
		{"circular 3 rings of 6k", ESpawnType::E_Spawn_Circular, MakeSquare(3, 200.f, 6, 0.f), 6 + 12 + 18, -1.f},
		{"v of 4 per arm", ESpawnType::E_Spawn_VSharp, MakeSquare(4, 100.f, 0, 50.f), 7, -1.f},
		{"random 10x10", ESpawnType::E_Spawn_RandomSpawn, MakeSquare(10, 100.f, 10, 100.f), 100, -1.f},
		{"zero size", ESpawnType::E_Spawn_Square, MakeSquare(0, 100.f, 10, 100.f), 0, -1.f},
		{"negative counts", ESpawnType::E_Spawn_Circular, MakeSquare(-2, 100.f, -3, 100.f), 0, -1.f},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		const TArray<FVector> Slots = ComputeFormationSlots(Case.Kind, Case.Square);
		EXPECT_EQ(Slots.Num(), Case.ExpectedSlots);
		if (Case.ExpectedSmallestGap >= 0.f)
		{
			EXPECT_NEAR(SmallestGap(Slots), Case.ExpectedSmallestGap, 1e-3f);
		}
	}
}

TEST(SampleFormationsTest, ShapesFollowTheirRules)
{
	// Square grid: first and last slot at the corners.
	const TArray<FVector> Grid = ComputeFormationSlots(ESpawnType::E_Spawn_Square, MakeSquare(10, 100.f, 10, 150.f));
	EXPECT_TRUE(Grid[0].Equals(FVector(0.f, 0.f, 0.f)));
	// Ten slots span nine intervals: 9 * 100 along X and 9 * 150 along Y.
	EXPECT_TRUE(Grid.Last().Equals(FVector(900.f, 1350.f, 0.f)));

	// Rings: every slot of ring k lies at radius k * interval.
	const TArray<FVector> Rings = ComputeFormationSlots(ESpawnType::E_Spawn_Circular, MakeSquare(2, 300.f, 4, 0.f));
	// With SquareY 4 the first ring takes indices 0 to 3 and the second ring the rest. The rings
	// centre on the origin, so the length of a slot's vector is its radius.
	for (int32 Index = 0; Index < Rings.Num(); ++Index)
	{
		const float ExpectedRadius = Index < 4 ? 300.f : 600.f;
		EXPECT_NEAR(Rings[Index].Size(), ExpectedRadius, 1e-2f) << Index;
	}

	// V: the tip at the origin, the arms mirrored behind it.
	const TArray<FVector> V = ComputeFormationSlots(ESpawnType::E_Spawn_VSharp, MakeSquare(3, 100.f, 0, 50.f));
	EXPECT_TRUE(V[0].Equals(FVector(0.f, 0.f, 0.f)));
	// The last of 3 slots on an arm is two steps from the tip: 2 * 100 back along X and 2 * 50 to
	// the side.
	EXPECT_TRUE(V.Last().Equals(FVector(-200.f, 100.f, 0.f)));

	// Random: inside the grid's rectangle, and the same every time.
	const FSquareQueue Square = MakeSquare(5, 100.f, 4, 100.f);
	const TArray<FVector> Random = ComputeFormationSlots(ESpawnType::E_Spawn_RandomSpawn, Square);
	for (const FVector& Slot : Random)
	{
		EXPECT_GE(Slot.X, 0.f);
		// Five by four slots at interval 100 cover 4 * 100 by 3 * 100, so the limits are 400 and
		// 300, not 500 and 400.
		EXPECT_LE(Slot.X, 400.f);
		EXPECT_GE(Slot.Y, 0.f);
		EXPECT_LE(Slot.Y, 300.f);
	}
	const TArray<FVector> Again = ComputeFormationSlots(ESpawnType::E_Spawn_RandomSpawn, Square);
	// The loop below indexes both arrays by the count of one, so a difference must end the test
	// here.
	ASSERT_EQ(Again.Num(), Random.Num());
	for (int32 Index = 0; Index < Random.Num(); ++Index)
	{
		// A tolerance of 0 asks for exactly the same numbers, not merely close ones.
		EXPECT_TRUE(Again[Index].Equals(Random[Index], 0.f)) << Index;
	}
}

TEST(SampleFormationsTest, TransformsApplySlotThenPreviewThenSpawner)
{
	const FSquareQueue Square = MakeSquare(2, 100.f, 1, 0.f);
	// The quarter turn about Z makes the order visible. The second slot (100, 0, 0) turns to (0,
	// 100, 0), rises to Z 10, then moves to X 1000. With the spawner applied before the preview,
	// its 1000 would be turned onto Y as well, giving (0, 1100, 10).
	const FTransform Preview(FRotator(0.f, 90.f, 0.f), FVector(0.f, 0.f, 10.f));
	const FTransform Spawner(FVector(1000.f, 0.f, 0.f));
	const TArray<FTransform> Transforms = ComputeFormationTransforms(ESpawnType::E_Spawn_Square, Square, Preview, Spawner);
	ASSERT_EQ(Transforms.Num(), 2);
	// The first slot lies at the origin, where the turn has no effect, so this checks the two
	// translations alone.
	EXPECT_TRUE(Transforms[0].GetLocation().Equals(FVector(1000.f, 0.f, 10.f), 1e-3f));
	// The second slot, 100 along X, turned 90 degrees by the preview transform, then moved.
	EXPECT_TRUE(Transforms[1].GetLocation().Equals(FVector(1000.f, 100.f, 10.f), 1e-3f))
		<< *Transforms[1].GetLocation().ToString();
}
