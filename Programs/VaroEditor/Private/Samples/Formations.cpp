/*
 * Computes where a formation's previews stand. ComputeFormationSlots turns a formation kind and
 * its counts and intervals into flat offsets with Z 0, and ComputeFormationTransforms carries
 * those offsets through the designer's and the spawner's transforms. Nothing is kept between
 * calls, so equal inputs give equal layouts, including the random one, which restarts from its
 * seed.
 */
#include "Samples/Formations.h"

#include <cmath>

namespace
{
	int32 CountOf(int32 Value)
	{
		return Value > 0 ? Value : 0;
	}

	float SpacingOf(float Value)
	{
		// NaN fails the comparison and also becomes 0.
		return Value > 0.f ? Value : 0.f;
	}

	// splitmix64: a fixed, portable generator (std's distributions differ between libraries).
	struct FSeededRandom
	{
		explicit FSeededRandom(uint64 Seed)
			: State(Seed)
		{
		}

		uint64 Next()
		{
			// The state advances by a fixed step and the mixing works on a copy. The unsigned
			// arithmetic is meant to wrap modulo 2^64.
			uint64 Z = (State += 0x9e3779b97f4a7c15ull);
			Z = (Z ^ (Z >> 30)) * 0xbf58476d1ce4e5b9ull;
			Z = (Z ^ (Z >> 27)) * 0x94d049bb133111ebull;
			return Z ^ (Z >> 31);
		}

		// Uniform in [0, 1).
		float NextUnit()
		{
			// The shift leaves 24 bits, which a float holds exactly. The largest result is (2^24 -
			// 1) / 2^24, so 1 is not reached.
			return float(Next() >> 40) / float(1ull << 24);
		}

		uint64 State;
	};

	void AddGrid(TArray<FVector>& Slots, int32 CountX, int32 CountY, float StepX, float StepY, bool bBorderOnly)
	{
		for (int32 Y = 0; Y < CountY; ++Y)
		{
			for (int32 X = 0; X < CountX; ++X)
			{
				// With the border only, a 4 by 3 grid loses its 2 inner slots and keeps 10. A grid
				// with one row or column is all border.
				const bool bOnBorder = X == 0 || Y == 0 || X == CountX - 1 || Y == CountY - 1;
				if (!bBorderOnly || bOnBorder)
				{
					Slots.Add(FVector(float(X) * StepX, float(Y) * StepY, 0.f));
				}
			}
		}
	}
} // namespace

TArray<FVector> ComputeFormationSlots(ESpawnType Kind, const FSquareQueue& Square)
{
	const int32 CountX = CountOf(Square.SquareX);
	const int32 CountY = CountOf(Square.SquareY);
	const float StepX = SpacingOf(Square.SquareXInterval);
	const float StepY = SpacingOf(Square.SquareYInterval);

	TArray<FVector> Slots;
	switch (Kind)
	{
	case ESpawnType::E_Spawn_RandomSpawn:
	{
		FSeededRandom Random(RandomFormationSeed);
		// N slots span N - 1 intervals: 4 slots at 100 give a width of 300. The test keeps a count
		// of zero from giving a negative width.
		const float Width = float(CountX > 0 ? CountX - 1 : 0) * StepX;
		const float Depth = float(CountY > 0 ? CountY - 1 : 0) * StepY;
		Slots.Reserve(CountX * CountY);
		for (int32 Index = 0; Index < CountX * CountY; ++Index)
		{
			// X and Y are drawn in separate statements because the order in which constructor
			// arguments are evaluated is unspecified, and swapping the draws would change the
			// layout.
			const float X = Random.NextUnit() * Width;
			const float Y = Random.NextUnit() * Depth;
			Slots.Add(FVector(X, Y, 0.f));
		}
		break;
	}
	case ESpawnType::E_Spawn_Square:
		Slots.Reserve(CountX * CountY);
		AddGrid(Slots, CountX, CountY, StepX, StepY, false);
		break;
	case ESpawnType::E_Spawm_Quadr:
		AddGrid(Slots, CountX, CountY, StepX, StepY, true);
		break;
	case ESpawnType::E_Spawn_Circular:
		for (int32 Ring = 1; Ring <= CountX; ++Ring)
		{
			// With SquareX 2 and SquareY 6, the rings hold 6 and 12 slots, 18 in all. If SquareY
			// is 0 the inner loop does not run, so the division by RingSlots is not reached.
			const int32 RingSlots = Ring * CountY;
			const float Radius = float(Ring) * StepX;
			for (int32 Slot = 0; Slot < RingSlots; ++Slot)
			{
				const double Angle = 2.0 * 3.14159265358979323846 * double(Slot) / double(RingSlots);
				Slots.Add(FVector(float(Radius * std::cos(Angle)), float(Radius * std::sin(Angle)), 0.f));
			}
		}
		break;
	case ESpawnType::E_Spawn_VSharp:
		for (int32 Step = 0; Step < CountX; ++Step)
		{
			const float Back = -float(Step) * StepX;
			const float Out = float(Step) * StepY;
			Slots.Add(FVector(Back, -Out, 0.f));
			// Step 0 is the tip, where both arms meet, so it is added once: SquareX 3 gives 5
			// slots. SquareY is not used.
			if (Step > 0)
			{
				Slots.Add(FVector(Back, Out, 0.f));
			}
		}
		break;
	default:
		break;
	}
	return Slots;
}

TArray<FTransform> ComputeFormationTransforms(
	ESpawnType Kind, const FSquareQueue& Square, const FTransform& PreviewTransform, const FTransform& SpawnerTransform)
{
	const TArray<FVector> Slots = ComputeFormationSlots(Kind, Square);
	TArray<FTransform> Transforms;
	Transforms.Reserve(Slots.Num());
	// This part is the same for all slots, so it is combined once. The results keep the slot
	// order.
	const FTransform Placement = PreviewTransform * SpawnerTransform;
	for (const FVector& Slot : Slots)
	{
		Transforms.Add(FTransform(Slot) * Placement);
	}
	return Transforms;
}
