// Any text imported into a property value of the game module's kinds (its structs, enums, arrays,
// object and class references, tag containers) either fails or reads a value, never crashes and
// never reads past the text. With a level line's port flags, a value that imports exports to text
// that imports back and exports the same again: what a level saves from a value it loaded.
#include "FuzzSupport.h"
#include "ValueTargets.h"

#include "Host/InMemoryAssets.h"
#include "Host/PropertyValueOnScope.h"
#include "Engine/StaticMesh.h"
#include "Engine/World.h"
#include "Misc/OutputDevice.h"
#include "Queue/BaseSpawn.h"
#include "UObject/PropertyPortFlags.h"
#include "UObject/UnrealType.h"

namespace
{
	// Import errors are expected for most inputs; they go nowhere.
	class FDiscardErrors : public FOutputDevice
	{
	public:
		void Serialize(const TCHAR* /*V*/, ELogVerbosity::Type /*Verbosity*/, const FName& /*Category*/) override {}
	};

	// The owner of the imported values: a spawner with two previews in a world, so references by
	// name ("StaticMeshActor'StaticMeshActor_0'") and by path (the preview mesh) have something to
	// resolve to.
	ABaseSpawn* Owner = nullptr;

	FString Describe(const VaroFuzz::FValueTarget& Target, int32 PortFlags, const FString& Text)
	{
		return FString::Printf(TEXT("target %s, port flags %d, text:\n%s"), Target.Label, int(PortFlags), *Text);
	}
} // namespace

extern "C" int LLVMFuzzerInitialize(int* /*Argc*/, char*** /*Argv*/)
{
	VaroFuzz::InitializeObjectSystem();
	UWorld* World = UWorld::CreateWorld(EWorldType::Editor, false, FName(TEXT("ValueFuzzWorld")));
	Owner = World->SpawnActor<ABaseSpawn>(ABaseSpawn::StaticClass(), FTransform::Identity);
	Owner->PreviewStaticMesh = CreateInMemoryAsset<UStaticMesh>(TEXT("/Game/Previews/SM_PreviewCube"));
	Owner->SpawnPreviewActor(FTransform(FVector(100.f, 0.f, 0.f)));
	Owner->SpawnPreviewActor(FTransform(FVector(200.f, 0.f, 0.f)));
	VaroFuzz::GetValueTargets();
	return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
	if (Size == 0)
	{
		return 0;
	}
	const std::vector<VaroFuzz::FValueTarget>& Targets = VaroFuzz::GetValueTargets();
	const VaroFuzz::FValueTarget& Target = Targets[(Data[0] & ~VaroFuzz::LevelLineBit) % Targets.size()];
	// The level line bit picks the flags a level line is read and written with; without it the value is
	// read as plain text (as the Details panel pastes it), and only read: plain text writes the
	// hidden _MAX enumerator as "(INVALID)" on purpose, which does not read back.
	const bool bAsLevelLine = (Data[0] & VaroFuzz::LevelLineBit) != 0;
	const int32 PortFlags = bAsLevelLine ? VaroFuzz::LevelLinePortFlags : int32(PPF_None);
	const FString Text = VaroFuzz::BytesToText(Data + 1, Size - 1);
	FDiscardErrors Errors;

	const FPropertyValueOnScope Value(Target.Property);
	const TCHAR* const Begin = *Text;
	const TCHAR* const End = Target.Property->ImportText(Begin, Value.Get(), PortFlags, Owner, &Errors);
	if (End && (End < Begin || End > Begin + Text.Len()))
	{
		VaroFuzz::Fail("the import returned a position outside its text", Describe(Target, PortFlags, Text));
	}
	if (!End || !bAsLevelLine)
	{
		return 0;
	}

	FString Exported;
	Target.Property->ExportTextItem(Exported, Value.Get(), nullptr, Owner, PortFlags);
	const FPropertyValueOnScope Reimported(Target.Property);
	if (!Target.Property->ImportText(*Exported, Reimported.Get(), PortFlags, Owner, &Errors))
	{
		VaroFuzz::Fail("an exported value does not import", Describe(Target, PortFlags, Text) + TEXT("\nexported:\n") + Exported);
	}
	FString ExportedAgain;
	Target.Property->ExportTextItem(ExportedAgain, Reimported.Get(), nullptr, Owner, PortFlags);
	if (Exported.ToView() != ExportedAgain.ToView())
	{
		// Floats are written with six decimals, so a member that differs from its default by less than
		// that is written once and then reads as the default: the second text may be shorter, but from
		// there on the text must stay what it is.
		const FPropertyValueOnScope Settled(Target.Property);
		FString ExportedSettled;
		if (Target.Property->ImportText(*ExportedAgain, Settled.Get(), PortFlags, Owner, &Errors))
		{
			Target.Property->ExportTextItem(ExportedSettled, Settled.Get(), nullptr, Owner, PortFlags);
		}
		if (ExportedSettled.ToView() == ExportedAgain.ToView())
		{
			return 0;
		}
		VaroFuzz::Fail("an exported value imports to another value",
			Describe(Target, PortFlags, Text) + TEXT("\nexported:\n") + Exported + TEXT("\nexported again:\n") + ExportedAgain);
	}
	return 0;
}
