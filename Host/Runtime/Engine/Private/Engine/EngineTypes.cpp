/*
 * Defines the ready-made attachment and detachment rules and builds the reflection data of
 * EComponentMobility. The enum object is made on first demand by one function, which both the
 * registration entry and StaticEnum lead to, so they get the same object whichever comes first.
 */
#include "Engine/EngineTypes.h"

#include "UObject/Class.h"
#include "UObject/HostCodeGen.h"

// One rule given here applies to location, rotation and scale alike.
FAttachmentTransformRules FAttachmentTransformRules::KeepRelativeTransform(EAttachmentRule::KeepRelative, false);
FAttachmentTransformRules FAttachmentTransformRules::KeepWorldTransform(EAttachmentRule::KeepWorld, false);
// Location and rotation go to the parent's, while the scale is recomputed so that the component
// keeps its size in the world.
FAttachmentTransformRules FAttachmentTransformRules::SnapToTargetNotIncludingScale(
	EAttachmentRule::SnapToTarget, EAttachmentRule::SnapToTarget, EAttachmentRule::KeepWorld, false);
// Scale is snapped as well: AttachToComponent sets the relative scale to one, so the component
// takes on its parent's scale.
FAttachmentTransformRules FAttachmentTransformRules::SnapToTargetIncludingScale(EAttachmentRule::SnapToTarget, false);

// The second argument sets bCallModify, so DetachFromComponent calls Modify before it cuts the
// link.
FDetachmentTransformRules FDetachmentTransformRules::KeepRelativeTransform(EDetachmentRule::KeepRelative, true);
FDetachmentTransformRules FDetachmentTransformRules::KeepWorldTransform(EDetachmentRule::KeepWorld, true);

// ---------------------------------------------------------------------------------------------
// EComponentMobility, reflected by hand: the header tool takes only scoped enums, and the
// namespaced form is what engine code writes (EComponentMobility::Static). The tables have the
// shape the tool writes for a UENUM(BlueprintType).
// ---------------------------------------------------------------------------------------------
namespace
{
	// Builds the enum once and keeps it in a local static, so callers need not care about the
	// order in which registrations run.
	UEnum* ConstructComponentMobilityEnum()
	{
		static UEnum* ReturnEnum = nullptr;
		if (!ReturnEnum)
		{
			// Names carry the namespace, in keeping with the Namespaced form given below. The
			// tables are static because Params refers to them by pointer.
			static const HostCodeGen::FEnumeratorParam Enumerators[] = {
				{"EComponentMobility::Static", (int64)EComponentMobility::Static},
				{"EComponentMobility::Stationary", (int64)EComponentMobility::Stationary},
				{"EComponentMobility::Movable", (int64)EComponentMobility::Movable},
			};
			// Keys that start with an enumerator's name describe that enumerator; those without
			// such a prefix describe the enum as a whole.
			static const HostCodeGen::FMetaDataPairParam MetaData[] = {
				{"BlueprintType", "true"},
				{"ModuleRelativePath", "Public/Engine/EngineTypes.h"},
				{"Movable.Name", "EComponentMobility::Movable"},
				{"Movable.ToolTip", "May move and change freely."},
				{"Static.Name", "EComponentMobility::Static"},
				{"Static.ToolTip", "Cannot be moved or changed in game: its mesh stays what the level says."},
				{"Stationary.Name", "EComponentMobility::Stationary"},
				{"Stationary.ToolTip", "May change in some ways (lighting) but not move."},
				{"ToolTip", "Whether a scene component may move or change during play."},
			};
			// The 3 is the number of entries in Enumerators and must be changed along with that
			// table; the metadata count is worked out from the array.
			static const HostCodeGen::FEnumParams Params = {TEXT("/Script/Engine"), "EComponentMobility",
				"EComponentMobility::Type", Enumerators, 3, (uint8)UEnum::ECppForm::Namespaced, MetaData,
				(int32)(sizeof(MetaData) / sizeof(MetaData[0]))};
			// Sets ReturnEnum, which makes later calls skip this block.
			HostCodeGen::ConstructUEnum(ReturnEnum, Params);
		}
		return ReturnEnum;
	}

	UObject* RegisterComponentMobilityEnum()
	{
		return ConstructComponentMobilityEnum();
	}

	// A global whose constructor runs at start-up; it passes the function on, so that the enum can
	// be found by package and name.
	HostCodeGen::FRegisterCompiledInInfo GRegisterComponentMobility(HostCodeGen::ERegisteredKind::Enum,
		TEXT("/Script/Engine"), TEXT("EComponentMobility"), &RegisterComponentMobilityEnum);
} // namespace

// Lets templated code reach the hand-made enum in the same way as a generated one.
template <>
ENGINE_API UEnum* StaticEnum<EComponentMobility::Type>()
{
	return ConstructComponentMobilityEnum();
}
