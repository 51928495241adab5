#include "Commands/PlanPicture.h"

#include "Host/Utf8.h"
#include "TextConversion.h"

#include "Animation/SkeletalMeshActor.h"
#include "Components/SceneComponent.h"
#include "Engine/StaticMeshActor.h"
#include "GameFramework/Actor.h"
#include "Queue/BaseSpawn.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <limits>

namespace
{
	// ---- sets and cell indexes that stay linear at a million actors ------------------------------

	uint64 MixBits(uint64 Value)
	{
		Value ^= Value >> 33;
		Value *= 0xff51afd7ed558ccdull;
		Value ^= Value >> 33;
		Value *= 0xc4ceb9fe1a85ec53ull;
		Value ^= Value >> 33;
		return Value;
	}

	size_t TableSizeFor(size_t Count)
	{
		size_t Size = 16;
		while (Size < Count * 2)
		{
			Size *= 2;
		}
		return Size;
	}

	// Marks on actors by their object index (dense over the live objects), so that asking whether
	// an actor is a preview reads memory in the order the level's actors were made.
	class FActorMarks
	{
	public:
		enum EMark : uint8
		{
			Chosen = 1,
			Preview = 2,
			// One of the level's actors, and valid.
			InLevel = 4,
		};

		bool Has(const AActor* Actor, EMark Mark) const { return Has(Actor->GetUniqueID(), Mark); }
		bool Has(size_t ObjectIndex, EMark Mark) const { return ObjectIndex < Marks.size() && (Marks[ObjectIndex] & Mark) != 0; }

		// False when the actor had the mark already.
		bool Add(const AActor* Actor, EMark Mark)
		{
			const size_t Index = Actor->GetUniqueID();
			if (Index >= Marks.size())
			{
				Marks.resize(std::max(Index + 1, Marks.size() * 2), 0);
			}
			const bool bAdded = (Marks[Index] & Mark) == 0;
			Marks[Index] |= Mark;
			return bAdded;
		}

	private:
		std::vector<uint8> Marks;
	};

	// The previews of one spawner by cell of the plane, to ask "does one stand within the tolerance
	// of this slot" in constant time. Cells are as wide as the tolerance, so a match is in the
	// slot's cell or one of its eight neighbours.
	class FPreviewCells
	{
	public:
		void Reset(size_t ExpectedCount)
		{
			Cells.assign(TableSizeFor(ExpectedCount), FCell());
			Points.clear();
		}

		void Add(double X, double Y)
		{
			const int64 CellX = CellOf(X);
			const int64 CellY = CellOf(Y);
			FCell& Cell = FindCell(CellX, CellY);
			if (Cell.First == INDEX_NONE)
			{
				Cell.X = CellX;
				Cell.Y = CellY;
			}
			Points.push_back({X, Y, Cell.First});
			Cell.First = int32(Points.size() - 1);
		}

		bool HasPointNear(double X, double Y) const
		{
			const int64 CellX = CellOf(X);
			const int64 CellY = CellOf(Y);
			for (int64 DeltaY = -1; DeltaY <= 1; ++DeltaY)
			{
				for (int64 DeltaX = -1; DeltaX <= 1; ++DeltaX)
				{
					const FCell& Cell = const_cast<FPreviewCells*>(this)->FindCell(CellX + DeltaX, CellY + DeltaY);
					for (int32 Index = Cell.First; Index != INDEX_NONE; Index = Points[Index].Next)
					{
						const double DistanceX = Points[Index].X - X;
						const double DistanceY = Points[Index].Y - Y;
						if (DistanceX * DistanceX + DistanceY * DistanceY <= PlanSlotTolerance * PlanSlotTolerance)
						{
							return true;
						}
					}
				}
			}
			return false;
		}

	private:
		struct FCell
		{
			int64 X = 0;
			int64 Y = 0;
			int32 First = INDEX_NONE;
		};
		struct FPoint
		{
			double X;
			double Y;
			int32 Next;
		};

		static int64 CellOf(double Value)
		{
			// Far beyond any level; keeps the cell number and its neighbours in range.
			const double Limit = 4.0e18;
			return int64(std::floor(std::clamp(Value / PlanSlotTolerance, -Limit, Limit)));
		}

		// The cell (X, Y), or the empty entry where it would go.
		FCell& FindCell(int64 X, int64 Y)
		{
			const size_t Mask = Cells.size() - 1;
			for (size_t Index = MixBits(uint64(X) * 0x9e3779b97f4a7c15ull ^ uint64(Y)) & Mask;; Index = (Index + 1) & Mask)
			{
				FCell& Cell = Cells[Index];
				if (Cell.First == INDEX_NONE || (Cell.X == X && Cell.Y == Y))
				{
					return Cell;
				}
			}
		}

		std::vector<FCell> Cells;
		std::vector<FPoint> Points;
	};

	// ---- gathering --------------------------------------------------------------------------------

	bool IsFinitePlace(const FVector& Location)
	{
		return std::isfinite(Location.X) && std::isfinite(Location.Y);
	}

	// Degrees in (-180, 180].
	double NormalizedYaw(double Yaw)
	{
		if (!std::isfinite(Yaw))
		{
			return 0.0;
		}
		Yaw = std::fmod(Yaw, 360.0);
		if (Yaw > 180.0)
		{
			Yaw -= 360.0;
		}
		else if (Yaw <= -180.0)
		{
			Yaw += 360.0;
		}
		return Yaw;
	}

	struct FPlanePlace
	{
		double X;
		double Y;
	};

	// The turn about Z of a rotation, in degrees in (-180, 180], as FQuat::Rotator gives it.
	double YawOf(const FQuat& Rotation)
	{
		const double X = Rotation.X;
		const double Y = Rotation.Y;
		const double Z = Rotation.Z;
		const double W = Rotation.W;
		return NormalizedYaw(std::atan2(2.0 * (W * Z + X * Y), 1.0 - 2.0 * (Y * Y + Z * Z)) * (180.0 / 3.14159265358979323846));
	}

	// The yaw of the last rotation asked about: the units of a formation mostly share one.
	class FYawCache
	{
	public:
		double Get(const FQuat& Rotation)
		{
			if (!bHas || Rotation.X != Last.X || Rotation.Y != Last.Y || Rotation.Z != Last.Z || Rotation.W != Last.W)
			{
				Last = Rotation;
				Yaw = YawOf(Rotation);
				bHas = true;
			}
			return Yaw;
		}

	private:
		FQuat Last;
		double Yaw = 0.0;
		bool bHas = false;
	};

	bool IsNear(const FPlanePlace& Place, double X, double Y)
	{
		const double DistanceX = Place.X - X;
		const double DistanceY = Place.Y - Y;
		return DistanceX * DistanceX + DistanceY * DistanceY <= PlanSlotTolerance * PlanSlotTolerance;
	}

	EPlanUnitKind KindOfPreviewType(EPreviewType Type)
	{
		switch (Type)
		{
		case EPreviewType::E_Preview_SkeletalMesh:
			return EPlanUnitKind::SkeletalMesh;
		case EPreviewType::E_Preview_ActorClass:
			return EPlanUnitKind::ActorClass;
		default:
			return EPlanUnitKind::StaticMesh;
		}
	}

	// Actors are read one after another but live apart in memory: ask for the actor a few steps
	// ahead, and for the transform of one whose own memory has arrived by now.
	template <typename TActor>
	void PrefetchActorAhead(const TArray<TActor*>& Entries, int32 Index)
	{
		constexpr int32 ActorDistance = 16;
		constexpr int32 TransformDistance = 8;
		if (Index + ActorDistance < Entries.Num() && Entries[Index + ActorDistance])
		{
			__builtin_prefetch(Entries[Index + ActorDistance]);
		}
		if (Index + TransformDistance < Entries.Num() && Entries[Index + TransformDistance])
		{
			if (const USceneComponent* Root = Entries[Index + TransformDistance]->GetRootComponent())
			{
				__builtin_prefetch(&Root->GetComponentTransform());
			}
		}
	}

	// A spawner of the level while gathering, drawn or not.
	struct FGatheredSpawner
	{
		const ABaseSpawn* Spawner;
		bool bDrawn;
		int32 PlanIndex;
	};
} // namespace

FLevelPlan GatherLevelPlan(const TArray<AActor*>& Actors, const std::vector<const AActor*>& Only)
{
	FLevelPlan Plan;
	const bool bEverything = Only.empty();
	FActorMarks Marks;
	for (const AActor* Actor : Only)
	{
		if (IsValid(Actor))
		{
			Marks.Add(Actor, FActorMarks::Chosen);
		}
	}
	const auto IsChosen = [&](const AActor* Actor) { return bEverything || Marks.Has(Actor, FActorMarks::Chosen); };

	// Spawners first: their arrays say which actors are previews and whose.
	std::vector<FGatheredSpawner> Spawners;
	struct FOtherActor
	{
		int32 Index;
		uint32 ObjectIndex;
	};
	std::vector<FOtherActor> Others;
	Others.reserve(size_t(Actors.Num()));
	size_t NumEntries = 0;
	for (int32 Index = 0; Index < Actors.Num(); ++Index)
	{
		if (Index + 16 < Actors.Num() && Actors[Index + 16])
		{
			__builtin_prefetch(Actors[Index + 16]);
		}
		const AActor* Actor = Actors[Index];
		if (!IsValid(Actor))
		{
			continue;
		}
		Marks.Add(Actor, FActorMarks::InLevel);
		if (const ABaseSpawn* Spawner = Cast<ABaseSpawn>(Actor))
		{
			Spawners.push_back({Spawner, IsChosen(Spawner), INDEX_NONE});
			NumEntries += size_t(Spawner->RuntimeStaticMeshActors.Num()) + Spawner->RuntimeSkeletalMeshActors.Num()
				+ Spawner->RuntimeActors.Num();
		}
		else
		{
			// Whether it is a preview is known once every spawner has been read; its index alone
			// says so then, without reading the actor again.
			Others.push_back({Index, Actor->GetUniqueID()});
		}
	}
	Plan.Units.reserve(NumEntries);

	// The places of one spawner's entries, in array order (NaN for an entry that is gone), and the
	// same by cell, made only when a slot is not where its entry of the same index stands.
	std::vector<FPlanePlace> EntryPlaces;
	FPreviewCells Cells;
	FYawCache Yaws;
	const double NaN = std::numeric_limits<double>::quiet_NaN();
	for (FGatheredSpawner& Gathered : Spawners)
	{
		const ABaseSpawn* Spawner = Gathered.Spawner;
		FPlanSpawner* Drawn = nullptr;
		if (Gathered.bDrawn)
		{
			const FTransform Transform = Spawner->GetActorTransform();
			if (IsFinitePlace(Transform.GetLocation()))
			{
				Gathered.PlanIndex = int32(Plan.Spawners.size());
				FPlanSpawner& Entry = Plan.Spawners.emplace_back();
				Entry.Actor = Spawner;
				Entry.Name = ToStdString(Spawner->GetName());
				Entry.ClassPath = ToStdString(Spawner->GetClass()->GetPathName());
				Entry.X = Transform.GetLocation().X;
				Entry.Y = Transform.GetLocation().Y;
				Entry.Yaw = YawOf(Transform.GetRotation());
				Entry.PreviewKind = KindOfPreviewType(Spawner->PreviewType);
				Entry.NumSlots = Spawner->RuntimeTransforms.Num();
				Drawn = &Entry;
			}
			else
			{
				++Plan.NumNotFinite;
			}
		}

		EntryPlaces.clear();
		const auto AddEntries = [&](const auto& Entries, EPlanUnitKind Kind) {
			for (int32 Index = 0; Index < Entries.Num(); ++Index)
			{
				PrefetchActorAhead(Entries, Index);
				const AActor* Actor = Entries[Index];
				// Gone, or not of this level: an entry without an actor to draw.
				if (!Actor || !Marks.Has(Actor, FActorMarks::InLevel))
				{
					EntryPlaces.push_back(FPlanePlace{NaN, NaN});
					continue;
				}
				const FTransform Transform = Actor->GetActorTransform();
				const FVector Location = Transform.GetLocation();
				const bool bFinite = IsFinitePlace(Location);
				EntryPlaces.push_back(bFinite ? FPlanePlace{Location.X, Location.Y} : FPlanePlace{NaN, NaN});
				// An actor listed by two spawners belongs to the first.
				if (!Marks.Add(Actor, FActorMarks::Preview) || !(Drawn || IsChosen(Actor)))
				{
					continue;
				}
				if (!bFinite)
				{
					++Plan.NumNotFinite;
					continue;
				}
				FPlanUnit& Unit = Plan.Units.emplace_back();
				Unit.Actor = Actor;
				Unit.X = Location.X;
				Unit.Y = Location.Y;
				Unit.Yaw = Yaws.Get(Transform.GetRotation());
				Unit.Kind = Kind;
				Unit.Spawner = Gathered.PlanIndex;
				if (Drawn)
				{
					++Drawn->NumUnits;
				}
			}
		};
		AddEntries(Spawner->RuntimeStaticMeshActors, EPlanUnitKind::StaticMesh);
		AddEntries(Spawner->RuntimeSkeletalMeshActors, EPlanUnitKind::SkeletalMesh);
		AddEntries(Spawner->RuntimeActors, EPlanUnitKind::ActorClass);
		if (!Drawn)
		{
			continue;
		}

		bool bCellsMade = false;
		for (int32 Index = 0; Index < Spawner->RuntimeTransforms.Num(); ++Index)
		{
			const FVector Location = Spawner->RuntimeTransforms[Index].GetLocation();
			if (!IsFinitePlace(Location))
			{
				++Plan.NumNotFinite;
				continue;
			}
			// A layout spawns one preview per slot, in order: the entry of the same index is the
			// one to look at first.
			if (size_t(Index) < EntryPlaces.size() && IsNear(EntryPlaces[size_t(Index)], Location.X, Location.Y))
			{
				continue;
			}
			if (!bCellsMade)
			{
				Cells.Reset(EntryPlaces.size());
				for (const FPlanePlace& Place : EntryPlaces)
				{
					if (std::isfinite(Place.X))
					{
						Cells.Add(Place.X, Place.Y);
					}
				}
				bCellsMade = true;
			}
			if (!Cells.HasPointNear(Location.X, Location.Y))
			{
				Plan.EmptySlots.push_back({Location.X, Location.Y, Gathered.PlanIndex});
				++Drawn->NumEmptySlots;
			}
		}
	}

	for (size_t Other = 0; Other < Others.size(); ++Other)
	{
		if (Marks.Has(Others[Other].ObjectIndex, FActorMarks::Preview))
		{
			continue;
		}
		const AActor* Actor = Actors[Others[Other].Index];
		if (!IsChosen(Actor))
		{
			continue;
		}
		const FVector Location = Actor->GetActorLocation();
		if (!IsFinitePlace(Location))
		{
			++Plan.NumNotFinite;
			continue;
		}
		Plan.OtherActors.push_back({Location.X, Location.Y, INDEX_NONE});
	}
	return Plan;
}

// ---- text ---------------------------------------------------------------------------------------

void AppendEscapedMarkup(std::string& Out, std::string_view Text)
{
	static const char Replacement[] = "\xEF\xBF\xBD";
	const unsigned char* Bytes = reinterpret_cast<const unsigned char*>(Text.data());
	const size_t Size = Text.size();
	size_t Index = 0;
	while (Index < Size)
	{
		const unsigned char Byte = Bytes[Index];
		if (Byte < 0x80)
		{
			switch (Byte)
			{
			case '&': Out += "&amp;"; break;
			case '<': Out += "&lt;"; break;
			case '>': Out += "&gt;"; break;
			case '"': Out += "&quot;"; break;
			case '\'': Out += "&#39;"; break;
			case '\t':
			case '\n':
			case '\r': Out += char(Byte); break;
			default:
				if (Byte < 0x20 || Byte == 0x7f)
				{
					Out += Replacement;
				}
				else
				{
					Out += char(Byte);
				}
			}
			++Index;
			continue;
		}
		// A sequence of 2 to 4 bytes, valid as UTF-8 is everywhere here, and not one of the two
		// non-characters XML refuses.
		const FUtf8Sequence Sequence = DecodeUtf8Sequence(Text, Index);
		const size_t Length = Sequence.Length;
		if (Length == 0)
		{
			// The lead byte alone; what follows it is looked at again.
			Out += Replacement;
			++Index;
			continue;
		}
		if (Sequence.CodePoint == 0xFFFE || Sequence.CodePoint == 0xFFFF)
		{
			Out += Replacement;
		}
		else
		{
			Out.append(Text.data() + Index, Length);
		}
		Index += Length;
	}
}

namespace
{
	// Room for any number WriteNumber writes.
	constexpr size_t NumberRoom = 48;

	// Writes Value at Cursor as AppendPlanNumber describes; returns the end.
	char* WriteNumber(char* Cursor, double Value, int Decimals)
	{
		static const int64 Powers[] = {1, 10, 100, 1000, 10000, 100000, 1000000};
		Decimals = std::clamp(Decimals, 0, 6);
		if (!std::isfinite(Value))
		{
			*Cursor++ = '0';
			return Cursor;
		}
		const double Scaled = Value * double(Powers[Decimals]);
		if (std::fabs(Scaled) >= 9.0e15)
		{
			return Cursor + std::snprintf(Cursor, NumberRoom, "%.0f", Value);
		}
		// Halves away from zero.
		int64 Rounded = int64(Scaled < 0.0 ? Scaled - 0.5 : Scaled + 0.5);
		if (Rounded == 0)
		{
			*Cursor++ = '0';
			return Cursor;
		}
		if (Rounded < 0)
		{
			*Cursor++ = '-';
			Rounded = -Rounded;
		}
		int64 Fraction = Rounded % Powers[Decimals];
		Cursor = std::to_chars(Cursor, Cursor + NumberRoom, Rounded / Powers[Decimals]).ptr;
		if (Fraction == 0)
		{
			return Cursor;
		}
		int Digits = Decimals;
		while (Fraction % 10 == 0)
		{
			Fraction /= 10;
			--Digits;
		}
		*Cursor++ = '.';
		for (int Digit = Digits - 1; Digit >= 0; --Digit)
		{
			Cursor[Digit] = char('0' + Fraction % 10);
			Fraction /= 10;
		}
		return Cursor + Digits;
	}

	char* WriteText(char* Cursor, std::string_view Text)
	{
		std::memcpy(Cursor, Text.data(), Text.size());
		return Cursor + Text.size();
	}
} // namespace

void AppendPlanNumber(std::string& Out, double Value, int Decimals)
{
	char Buffer[NumberRoom];
	Out.append(Buffer, size_t(WriteNumber(Buffer, Value, Decimals) - Buffer));
}

namespace
{
	// How each kind of unit is drawn and named: the colour, the legend's words, the glyph's id.
	struct FPlanKindStyle
	{
		const char* Colour;
		const char* Name;
		const char* Symbol;
	};

	const FPlanKindStyle& StyleOf(EPlanUnitKind Kind)
	{
		static const FPlanKindStyle Styles[] = {
			{"#1a73e8", "static mesh preview", "sm"},   // StaticMesh
			{"#e8710a", "skeletal mesh preview", "sk"}, // SkeletalMesh
			{"#1e8e3e", "actor-class preview", "ac"},   // ActorClass
		};
		const size_t Index = size_t(Kind);
		return Styles[Index < UE_ARRAY_COUNT(Styles) ? Index : 0];
	}
} // namespace

const char* GetPlanKindColour(EPlanUnitKind Kind)
{
	return StyleOf(Kind).Colour;
}

const char* GetPlanKindName(EPlanUnitKind Kind)
{
	return StyleOf(Kind).Name;
}

// ---- drawing ------------------------------------------------------------------------------------

namespace
{
	const char* const SpawnerColour = "#6a3d9a";
	const char* const OtherActorColour = "#9e9e9e";
	const char* const GridColour = "#e4e4e4";
	const char* const OriginColour = "#b0b0b0";

	// The picture in pixels: a title band, the plan, a band for the axes, scale bar and legend.
	constexpr double PictureWidth = 1000.0;
	constexpr double TitleHeight = 40.0;
	constexpr double FooterHeight = 104.0;
	constexpr double MinPlanHeight = 240.0;
	constexpr double MaxPlanHeight = 1000.0;
	// A unit's footprint: about a character's shoulders across, drawn never smaller than this many
	// pixels.
	constexpr double UnitRadius = 18.0;
	constexpr double MinUnitRadiusPixels = 3.0;
	// The smallest spacing of grid lines, in pixels.
	constexpr double MinGridPixels = 80.0;

	const char* SymbolOf(EPlanUnitKind Kind)
	{
		return StyleOf(Kind).Symbol;
	}

	// The part of the world the plan shows and how it maps to pixels.
	struct FPlanView
	{
		double MinX = 0.0;
		double MinY = 0.0;
		double Width = 0.0;
		double Height = 0.0;
		double PlanHeightPixels = 0.0;
		// Pixels per centimetre.
		double Scale = 1.0;
		int64 GridStep = 100;

		double PixelX(double X) const { return (X - MinX) * Scale; }
		double PixelY(double Y) const { return TitleHeight + (Y - MinY) * Scale; }
		// A length of Pixels on screen, in centimetres.
		double Centimetres(double Pixels) const { return Pixels / Scale; }
	};

	// 1, 2 or 5 times a power of ten, the first at least Minimum.
	int64 NiceStep(double Minimum)
	{
		for (int64 Power = 1; Power < int64(1) << 60; Power *= 10)
		{
			for (const int64 Factor : {1, 2, 5})
			{
				if (double(Power * Factor) >= Minimum)
				{
					return Power * Factor;
				}
			}
		}
		return int64(1) << 60;
	}

	FPlanView FitView(const FLevelPlan& Plan)
	{
		double MinX = HUGE_VAL;
		double MinY = HUGE_VAL;
		double MaxX = -HUGE_VAL;
		double MaxY = -HUGE_VAL;
		const auto Include = [&](double X, double Y) {
			MinX = std::min(MinX, X);
			MinY = std::min(MinY, Y);
			MaxX = std::max(MaxX, X);
			MaxY = std::max(MaxY, Y);
		};
		for (const FPlanSpawner& Spawner : Plan.Spawners)
		{
			Include(Spawner.X, Spawner.Y);
		}
		for (const FPlanUnit& Unit : Plan.Units)
		{
			Include(Unit.X, Unit.Y);
		}
		for (const FPlanPoint& Slot : Plan.EmptySlots)
		{
			Include(Slot.X, Slot.Y);
		}
		for (const FPlanPoint& Actor : Plan.OtherActors)
		{
			Include(Actor.X, Actor.Y);
		}
		if (MinX > MaxX)
		{
			MinX = MaxX = MinY = MaxY = 0.0;
		}

		// A tenth of the larger extent on every side, and room for a unit's footprint; at least a
		// metre shown.
		const double Extent = std::max({MaxX - MinX, MaxY - MinY, 100.0});
		const double Margin = 0.1 * Extent + UnitRadius;
		FPlanView View;
		View.MinX = MinX - Margin;
		View.MinY = MinY - Margin;
		View.Width = MaxX - MinX + 2.0 * Margin;
		View.Height = MaxY - MinY + 2.0 * Margin;
		View.PlanHeightPixels = std::round(std::clamp(PictureWidth * View.Height / View.Width, MinPlanHeight, MaxPlanHeight));
		// Widen or heighten the view about its centre to the plan's proportions.
		const double Aspect = PictureWidth / View.PlanHeightPixels;
		if (View.Width / View.Height < Aspect)
		{
			const double Width = View.Height * Aspect;
			View.MinX -= (Width - View.Width) / 2.0;
			View.Width = Width;
		}
		else
		{
			const double Height = View.Width / Aspect;
			View.MinY -= (Height - View.Height) / 2.0;
			View.Height = Height;
		}
		View.Scale = PictureWidth / View.Width;
		View.GridStep = NiceStep(View.Centimetres(MinGridPixels));
		return View;
	}

	// Writes numbers and attributes into one string without temporaries.
	class FSvgText
	{
	public:
		explicit FSvgText(std::string& InOut)
			: Out(InOut)
		{
		}

		FSvgText& operator<<(const char* Text)
		{
			Out += Text;
			return *this;
		}
		FSvgText& operator<<(char Character)
		{
			Out += Character;
			return *this;
		}
		// A length or place: a tenth of a centimetre (or pixel) is as fine as the plan draws.
		FSvgText& operator<<(double Value)
		{
			AppendPlanNumber(Out, Value, 1);
			return *this;
		}
		FSvgText& operator<<(int64 Value)
		{
			char Buffer[24];
			Out.append(Buffer, size_t(std::to_chars(Buffer, Buffer + sizeof(Buffer), Value).ptr - Buffer));
			return *this;
		}
		// A size derived from the scale, which may be far below a tenth.
		FSvgText& Fine(double Value)
		{
			AppendPlanNumber(Out, Value, 4);
			return *this;
		}
		FSvgText& Escaped(std::string_view Text)
		{
			AppendEscapedMarkup(Out, Text);
			return *this;
		}

		std::string& Out;
	};

	void WriteDefinitions(FSvgText& Svg, const FPlanView& View)
	{
		const double R = std::max(UnitRadius, View.Centimetres(MinUnitRadiusPixels));
		const double Line = View.Centimetres(1.0);
		// Units point along +X, as an actor's forward vector does at yaw 0.
		Svg << "<defs>\n";
		Svg << "<polygon id=\"sm\" fill=\"" << GetPlanKindColour(EPlanUnitKind::StaticMesh) << "\" points=\"";
		Svg.Fine(-R) << ' ';
		Svg.Fine(-R) << ' ';
		Svg.Fine(0.5 * R) << ' ';
		Svg.Fine(-R) << ' ';
		Svg.Fine(R) << " 0 ";
		Svg.Fine(0.5 * R) << ' ';
		Svg.Fine(R) << ' ';
		Svg.Fine(-R) << ' ';
		Svg.Fine(R) << "\"/>\n";
		Svg << "<g id=\"sk\"><circle fill=\"" << GetPlanKindColour(EPlanUnitKind::SkeletalMesh) << "\" r=\"";
		Svg.Fine(0.85 * R) << "\"/><polygon fill=\"" << GetPlanKindColour(EPlanUnitKind::SkeletalMesh) << "\" points=\"";
		Svg.Fine(0.4 * R) << ' ';
		Svg.Fine(-0.55 * R) << ' ';
		Svg.Fine(1.25 * R) << " 0 ";
		Svg.Fine(0.4 * R) << ' ';
		Svg.Fine(0.55 * R) << "\"/></g>\n";
		Svg << "<polygon id=\"ac\" fill=\"" << GetPlanKindColour(EPlanUnitKind::ActorClass) << "\" points=\"";
		Svg.Fine(R) << " 0 ";
		Svg.Fine(-R) << ' ';
		Svg.Fine(-0.9 * R) << ' ';
		Svg.Fine(-0.5 * R) << " 0 ";
		Svg.Fine(-R) << ' ';
		Svg.Fine(0.9 * R) << "\"/>\n";
		// Takes its stroke colour from the group it is used in.
		Svg << "<circle id=\"slot\" fill=\"none\" stroke-width=\"";
		Svg.Fine(1.5 * Line) << "\" r=\"";
		Svg.Fine(0.8 * R) << "\"/>\n";
		Svg << "<circle id=\"dot\" fill=\"" << OtherActorColour << "\" r=\"";
		Svg.Fine(3.0 * Line) << "\"/>\n";
		// Drawn in pixels, outside the scaled plan: a disc with an arrow along its facing.
		Svg << "<g id=\"spawner\"><path d=\"M0 0H17\" stroke=\"" << SpawnerColour
			<< "\" stroke-width=\"2.5\"/><polygon points=\"15 -6 25 0 15 6\" fill=\"" << SpawnerColour
			<< "\"/><circle r=\"8\" fill=\"" << SpawnerColour << "\" stroke=\"#ffffff\" stroke-width=\"1.5\"/></g>\n";
		Svg << "</defs>\n";
	}

	void WriteGrid(FSvgText& Svg, const FPlanView& View)
	{
		const int64 Step = View.GridStep;
		const int64 FirstX = int64(std::ceil(View.MinX / double(Step)));
		const int64 LastX = int64(std::floor((View.MinX + View.Width) / double(Step)));
		const int64 FirstY = int64(std::ceil(View.MinY / double(Step)));
		const int64 LastY = int64(std::floor((View.MinY + View.Height) / double(Step)));
		const double Line = View.Centimetres(1.0);
		Svg << "<g class=\"grid\" fill=\"none\" stroke-width=\"";
		Svg.Fine(Line) << "\">\n<path stroke=\"" << GridColour << "\" d=\"";
		for (int64 Index = FirstX; Index <= LastX; ++Index)
		{
			Svg << 'M' << Index * Step << ' ';
			Svg.Fine(View.MinY) << 'V';
			Svg.Fine(View.MinY + View.Height);
		}
		for (int64 Index = FirstY; Index <= LastY; ++Index)
		{
			Svg << 'M';
			Svg.Fine(View.MinX) << ' ' << Index * Step << 'H';
			Svg.Fine(View.MinX + View.Width);
		}
		Svg << "\"/>\n";
		// The world's axes, where they cross the view.
		Svg << "<path stroke=\"" << OriginColour << "\" d=\"";
		if (FirstX <= 0 && 0 <= LastX)
		{
			Svg << "M0 ";
			Svg.Fine(View.MinY) << 'V';
			Svg.Fine(View.MinY + View.Height);
		}
		if (FirstY <= 0 && 0 <= LastY)
		{
			Svg << 'M';
			Svg.Fine(View.MinX) << " 0H";
			Svg.Fine(View.MinX + View.Width);
		}
		Svg << "\"/>\n</g>\n";
	}

	void WriteGridLabels(FSvgText& Svg, const FPlanView& View)
	{
		const int64 Step = View.GridStep;
		Svg << "<g class=\"grid-labels\" font-size=\"10\" fill=\"#808080\">\n";
		for (int64 Index = int64(std::ceil(View.MinX / double(Step))); double(Index * Step) <= View.MinX + View.Width; ++Index)
		{
			const double X = View.PixelX(double(Index * Step));
			if (X > 24.0 && X < PictureWidth - 30.0)
			{
				Svg << "<text x=\"" << (X + 2.0) << "\" y=\"" << (TitleHeight + 11.0) << "\">" << Index * Step << "</text>\n";
			}
		}
		for (int64 Index = int64(std::ceil(View.MinY / double(Step))); double(Index * Step) <= View.MinY + View.Height; ++Index)
		{
			const double Y = View.PixelY(double(Index * Step));
			if (Y > TitleHeight + 24.0 && Y < TitleHeight + View.PlanHeightPixels - 4.0)
			{
				Svg << "<text x=\"3\" y=\"" << (Y - 2.0) << "\">" << Index * Step << "</text>\n";
			}
		}
		Svg << "</g>\n";
	}

	// One glyph: <use xlink:href="#Symbol" x=".." y=".."/>, or turned by its yaw (clockwise on this
	// screen, as SVG's rotate turns, since yaw turns X toward Y). Written in one piece.
	void WriteGlyphUse(std::string& Out, std::string_view Symbol, double X, double Y, double Yaw = 0.0)
	{
		char Line[64 + 3 * NumberRoom];
		char* Cursor = WriteText(Line, "<use xlink:href=\"#");
		Cursor = WriteText(Cursor, Symbol);
		if (std::fabs(Yaw) < 0.05)
		{
			Cursor = WriteText(Cursor, "\" x=\"");
			Cursor = WriteNumber(Cursor, X, 1);
			Cursor = WriteText(Cursor, "\" y=\"");
			Cursor = WriteNumber(Cursor, Y, 1);
		}
		else
		{
			Cursor = WriteText(Cursor, "\" transform=\"translate(");
			Cursor = WriteNumber(Cursor, X, 1);
			*Cursor++ = ' ';
			Cursor = WriteNumber(Cursor, Y, 1);
			Cursor = WriteText(Cursor, ")rotate(");
			Cursor = WriteNumber(Cursor, Yaw, 1);
			*Cursor++ = ')';
		}
		Cursor = WriteText(Cursor, "\"/>\n");
		Out.append(Line, size_t(Cursor - Line));
	}

	// "MX YLX Y" of one link.
	void WriteLink(std::string& Out, double FromX, double FromY, double ToX, double ToY)
	{
		char Line[8 + 4 * NumberRoom];
		char* Cursor = Line;
		*Cursor++ = 'M';
		Cursor = WriteNumber(Cursor, FromX, 1);
		*Cursor++ = ' ';
		Cursor = WriteNumber(Cursor, FromY, 1);
		*Cursor++ = 'L';
		Cursor = WriteNumber(Cursor, ToX, 1);
		*Cursor++ = ' ';
		Cursor = WriteNumber(Cursor, ToY, 1);
		Out.append(Line, size_t(Cursor - Line));
	}

	void WritePlanContent(FSvgText& Svg, const FLevelPlan& Plan, const FPlanView& View)
	{
		Svg << "<svg x=\"0\" y=\"" << TitleHeight << "\" width=\"" << PictureWidth << "\" height=\"" << View.PlanHeightPixels
			<< "\" viewBox=\"";
		Svg.Fine(View.MinX) << ' ';
		Svg.Fine(View.MinY) << ' ';
		Svg.Fine(View.Width) << ' ';
		Svg.Fine(View.Height) << "\" preserveAspectRatio=\"none\">\n";
		WriteGrid(Svg, View);

		// Each preview linked to its spawner, under everything else.
		Svg << "<path class=\"links\" fill=\"none\" stroke=\"" << SpawnerColour << "\" stroke-opacity=\"0.35\" stroke-width=\"";
		Svg.Fine(View.Centimetres(1.0)) << "\" d=\"";
		for (const FPlanUnit& Unit : Plan.Units)
		{
			if (Unit.Spawner != INDEX_NONE)
			{
				const FPlanSpawner& Spawner = Plan.Spawners[size_t(Unit.Spawner)];
				WriteLink(Svg.Out, Spawner.X, Spawner.Y, Unit.X, Unit.Y);
			}
		}
		Svg << "\"/>\n";

		// The empty slots, one group per spawner in the colour of what it previews.
		for (size_t Begin = 0; Begin < Plan.EmptySlots.size();)
		{
			const int32 Spawner = Plan.EmptySlots[Begin].Spawner;
			Svg << "<g class=\"slots\" stroke=\"" << GetPlanKindColour(Plan.Spawners[size_t(Spawner)].PreviewKind) << "\">\n";
			size_t End = Begin;
			for (; End < Plan.EmptySlots.size() && Plan.EmptySlots[End].Spawner == Spawner; ++End)
			{
				WriteGlyphUse(Svg.Out, "slot", Plan.EmptySlots[End].X, Plan.EmptySlots[End].Y);
			}
			Svg << "</g>\n";
			Begin = End;
		}

		Svg << "<g class=\"others\">\n";
		for (const FPlanPoint& Actor : Plan.OtherActors)
		{
			WriteGlyphUse(Svg.Out, "dot", Actor.X, Actor.Y);
		}
		Svg << "</g>\n";

		// The units, one group per run of the same owner (a drawn spawner's, or none).
		for (size_t Begin = 0; Begin < Plan.Units.size();)
		{
			const int32 Spawner = Plan.Units[Begin].Spawner;
			Svg << "<g class=\"units\">\n";
			size_t End = Begin;
			for (; End < Plan.Units.size() && Plan.Units[End].Spawner == Spawner; ++End)
			{
				const FPlanUnit& Unit = Plan.Units[End];
				WriteGlyphUse(Svg.Out, SymbolOf(Unit.Kind), Unit.X, Unit.Y, Unit.Yaw);
			}
			Svg << "</g>\n";
			Begin = End;
		}
		Svg << "</svg>\n";
	}

	void WriteSpawners(FSvgText& Svg, const FLevelPlan& Plan, const FPlanView& View)
	{
		for (const FPlanSpawner& Spawner : Plan.Spawners)
		{
			const double X = View.PixelX(Spawner.X);
			const double Y = View.PixelY(Spawner.Y);
			Svg << "<g class=\"spawner\"><title>";
			Svg.Escaped(Spawner.Name) << " (";
			Svg.Escaped(Spawner.ClassPath) << "): " << int64(Spawner.NumUnits) << " previews, " << int64(Spawner.NumSlots)
				<< " stored slots</title>";
			Svg << "<use xlink:href=\"#spawner\" transform=\"translate(" << X << ' ' << Y << ')';
			if (std::fabs(Spawner.Yaw) >= 0.05)
			{
				Svg << "rotate(" << Spawner.Yaw << ')';
			}
			Svg << "\"/><text x=\"" << (X + 11.0) << "\" y=\"" << (Y - 11.0) << "\" font-size=\"13\" font-weight=\"bold\" fill=\""
				<< SpawnerColour << "\">";
			Svg.Escaped(Spawner.Name) << "</text></g>\n";
		}
	}

	std::string CountText(size_t Count, const char* One, const char* Many)
	{
		return std::to_string(Count) + ' ' + (Count == 1 ? One : Many);
	}

	void WriteFooter(FSvgText& Svg, const FLevelPlan& Plan, const FPlanView& View)
	{
		const double Top = TitleHeight + View.PlanHeightPixels;

		// The axes as the plan shows them.
		Svg << "<g class=\"axes\" font-size=\"12\">\n"
			   "<path d=\"M20 "
			<< (Top + 24.0) << "H62M20 " << (Top + 24.0) << "V" << (Top + 66.0) << "\" fill=\"none\" stroke=\"#333333\" stroke-width=\"1.5\"/>\n"
			<< "<polygon points=\"62 " << (Top + 20.0) << " 70 " << (Top + 24.0) << " 62 " << (Top + 28.0) << "\" fill=\"#333333\"/>\n"
			<< "<polygon points=\"16 " << (Top + 66.0) << " 20 " << (Top + 74.0) << " 24 " << (Top + 66.0) << "\" fill=\"#333333\"/>\n"
			<< "<text x=\"74\" y=\"" << (Top + 28.0) << "\">X</text><text x=\"26\" y=\"" << (Top + 80.0) << "\">Y</text>\n"
			<< "</g>\n";
		// The scale bar: one grid step.
		const double BarLength = double(View.GridStep) * View.Scale;
		const double BarLeft = 110.0;
		const double BarY = Top + 30.0;
		Svg << "<g class=\"scale-bar\" font-size=\"12\">\n<path d=\"M" << BarLeft << ' ' << (BarY - 5.0) << "V" << (BarY + 5.0) << "M"
			<< BarLeft << ' ' << BarY << "H" << (BarLeft + BarLength) << "M" << (BarLeft + BarLength) << ' ' << (BarY - 5.0) << "V"
			<< (BarY + 5.0) << "\" fill=\"none\" stroke=\"#333333\" stroke-width=\"2\"/>\n"
			<< "<text x=\"" << BarLeft << "\" y=\"" << (BarY + 20.0) << "\">" << View.GridStep
			<< " cm (grid step)</text>\n</g>\n";

		// The legend: two rows of symbols drawn as the plan draws them.
		struct FLegendEntry
		{
			const char* Symbol;
			const char* Stroke;
			std::string Text;
		};
		const FLegendEntry Entries[] = {
			{"spawner", nullptr, "spawner and its facing"},
			{"sm", nullptr, GetPlanKindName(EPlanUnitKind::StaticMesh)},
			{"sk", nullptr, GetPlanKindName(EPlanUnitKind::SkeletalMesh)},
			{"ac", nullptr, GetPlanKindName(EPlanUnitKind::ActorClass)},
			{"links", nullptr, "link to its spawner"},
			{"slot", OtherActorColour, "slot without an actor"},
			{"dot", nullptr, "other actor"},
		};
		const double UnitPixels = std::max(UnitRadius, View.Centimetres(MinUnitRadiusPixels)) * View.Scale;
		const double LegendLeft = 300.0;
		Svg << "<g class=\"legend\" font-size=\"12\">\n";
		for (size_t Index = 0; Index < std::size(Entries); ++Index)
		{
			const FLegendEntry& Entry = Entries[Index];
			const double X = LegendLeft + double(Index % 4) * 172.0;
			const double Y = Top + 22.0 + double(Index / 4) * 30.0;
			if (std::strcmp(Entry.Symbol, "spawner") == 0)
			{
				Svg << "<use xlink:href=\"#spawner\" transform=\"translate(" << X << ' ' << Y << ")scale(0.7)\"/>\n";
			}
			else if (std::strcmp(Entry.Symbol, "links") == 0)
			{
				Svg << "<path d=\"M" << (X - 9.0) << ' ' << Y << "H" << (X + 9.0) << "\" stroke=\"" << SpawnerColour
					<< "\" stroke-opacity=\"0.35\" stroke-width=\"2\"/>\n";
			}
			else
			{
				// The plan's symbols are in centimetres: scaled to about 16 pixels across here.
				const double SymbolScale = std::strcmp(Entry.Symbol, "dot") == 0 ? 1.6 * View.Scale : 8.0 / UnitPixels * View.Scale;
				Svg << "<use xlink:href=\"#" << Entry.Symbol << "\"";
				if (Entry.Stroke)
				{
					Svg << " stroke=\"" << Entry.Stroke << "\"";
				}
				Svg << " transform=\"translate(" << X << ' ' << Y << ")scale(";
				Svg.Fine(SymbolScale) << ")\"/>\n";
			}
			Svg << "<text x=\"" << (X + 22.0) << "\" y=\"" << (Y + 4.0) << "\">";
			Svg.Escaped(Entry.Text) << "</text>\n";
		}
		Svg << "</g>\n";

		std::string Note = CountText(Plan.Spawners.size(), "spawner", "spawners") + ", "
			+ CountText(Plan.Units.size(), "preview", "previews") + ", "
			+ CountText(Plan.EmptySlots.size(), "empty slot", "empty slots") + ", "
			+ CountText(Plan.OtherActors.size(), "other actor", "other actors");
		if (Plan.NumNotFinite > 0)
		{
			Note += "; " + CountText(size_t(Plan.NumNotFinite), "place", "places") + " not drawn (not a finite location)";
		}
		Svg << "<text class=\"counts\" x=\"" << LegendLeft - 6.0 << "\" y=\"" << (Top + 92.0) << "\" font-size=\"12\" fill=\"#555555\">";
		Svg.Escaped(Note) << "</text>\n";
	}
} // namespace

void WritePlanSvg(const FLevelPlan& Plan, EPlanSvgForm Form, std::string& Out)
{
	// A fixed part, then about 45 to 75 bytes per glyph and 20 per link.
	Out.reserve(Out.size() + 8192 + 100 * (Plan.Units.size() + Plan.EmptySlots.size() + Plan.OtherActors.size()));
	FSvgText Svg(Out);
	const FPlanView View = FitView(Plan);
	const double Height = TitleHeight + View.PlanHeightPixels + FooterHeight;

	if (Form == EPlanSvgForm::Standalone)
	{
		Svg << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
	}
	Svg << "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" version=\"1.1\" width=\""
		<< PictureWidth << "\" height=\"" << Height << "\" viewBox=\"0 0 " << PictureWidth << ' ' << Height
		<< "\" font-family=\"sans-serif\">\n";
	Svg << "<title>Plan of ";
	Svg.Escaped(Plan.Title) << "</title>\n";
	WriteDefinitions(Svg, View);
	Svg << "<rect width=\"" << PictureWidth << "\" height=\"" << Height << "\" fill=\"#ffffff\"/>\n";
	Svg << "<text x=\"12\" y=\"26\" font-size=\"16\" font-weight=\"bold\" fill=\"#202020\">Plan of ";
	Svg.Escaped(Plan.Title) << "</text>\n";
	Svg << "<text x=\"" << (PictureWidth - 12.0)
		<< "\" y=\"26\" font-size=\"12\" fill=\"#555555\" text-anchor=\"end\">top view from +Z: X to the right, Y down, lengths in cm</text>\n";

	WritePlanContent(Svg, Plan, View);
	if (Plan.Spawners.empty() && Plan.Units.empty() && Plan.EmptySlots.empty() && Plan.OtherActors.empty())
	{
		Svg << "<text x=\"" << (PictureWidth / 2.0) << "\" y=\"" << (TitleHeight + View.PlanHeightPixels / 2.0)
			<< "\" font-size=\"14\" fill=\"#808080\" text-anchor=\"middle\">nothing to draw</text>\n";
	}
	WriteGridLabels(Svg, View);
	Svg << "<rect class=\"frame\" x=\"0.5\" y=\"" << (TitleHeight + 0.5) << "\" width=\"" << (PictureWidth - 1.0) << "\" height=\""
		<< (View.PlanHeightPixels - 1.0) << "\" fill=\"none\" stroke=\"#b0b0b0\"/>\n";
	WriteSpawners(Svg, Plan, View);
	WriteFooter(Svg, Plan, View);
	Svg << "</svg>\n";
}
