// The sample module loaded by name, as the editor loads a game module: its types register while the
// library loads, and everything here goes through reflection.
#include "Command.h"
#include "CoreMinimal.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "Host/LevelText.h"
#include "Modules/ModuleManager.h"
#include "ObjectFlags.h"
#include "UObject/Class.h"
#include "UObject/Interface.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/UnrealType.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace
{
	// Loads the module once for the suite and looks up its classes and properties by name, so no
	// header of the module is included here.
	class SampleGameplayTest : public testing::Test
	{
	protected:
		static void SetUpTestSuite()
		{
			ASSERT_NE(FModuleManager::Get().LoadModule(TEXT("SampleGameplay")), nullptr);
		}

		static UClass* ClassNamed(const TCHAR* Name)
		{
			// Reflected names drop the C++ prefix: ASamplePickup is found as
			// "/Script/SampleGameplay.SamplePickup". An unknown name gives null, so tests assert
			// on the result before they use it.
			return FindObject<UClass>(nullptr, *(FString(TEXT("/Script/SampleGameplay.")) + Name));
		}

		template <typename T>
		static T* Property(UStruct* Owner, const TCHAR* Name)
		{
			// Null when the name is unknown and also when the property is of another kind than T.
			return FindFProperty<T>(Owner, Name);
		}
	};

	// Checks how the declarations in the module's headers arrive in reflection: the property class
	// and C++ type of each kind, both enum forms, and a class without a constructor.
	TEST_F(SampleGameplayTest, TypesRegisterWithTheirKinds)
	{
		UClass* Pickup = ClassNamed(TEXT("SamplePickup"));
		ASSERT_NE(Pickup, nullptr);
		EXPECT_TRUE(Pickup->IsChildOf(AActor::StaticClass()));

		// CppType is the declared type as reflection spells it. Both bit fields are FBoolProperty,
		// so only this text tells the uint8 one from the uint32 one.
		struct FKindCase
		{
			const TCHAR* Name;
			FFieldClass* Kind;
			const TCHAR* CppType;
		};
		// Respawn and Rarity cover the two enum forms: the one wrapped in TEnumAsByte becomes an
		// FByteProperty, the enum class an FEnumProperty.
		const FKindCase Cases[] = {
			{TEXT("bIsActive"), FBoolProperty::StaticClass(), TEXT("uint8")},
			{TEXT("bLogCollections"), FBoolProperty::StaticClass(), TEXT("uint32")},
			{TEXT("CollectionsBy"), FMapProperty::StaticClass(), TEXT("TMap<FName, int32>")},
			{TEXT("Collectors"), FSetProperty::StaticClass(), TEXT("TSet<FName>")},
			{TEXT("OnCollected"), FMulticastInlineDelegateProperty::StaticClass(), TEXT("FOnPickupCollected")},
			{TEXT("LastInstigator"), FWeakObjectProperty::StaticClass(), TEXT("TWeakObjectPtr<AActor>")},
			{TEXT("PickupMesh"), FSoftObjectProperty::StaticClass(), TEXT("TSoftObjectPtr<UObject>")},
			{TEXT("RespawnClass"), FSoftClassProperty::StaticClass(), TEXT("TSoftClassPtr<AActor>")},
			{TEXT("Respawn"), FByteProperty::StaticClass(), TEXT("TEnumAsByte<EPickupRespawn::Type>")},
			{TEXT("Rarity"), FEnumProperty::StaticClass(), TEXT("EPickupRarity")},
		};
		for (const FKindCase& Case : Cases)
		{
			SCOPED_TRACE(Case.Name);
			FProperty* Found = Pickup->FindPropertyByName(Case.Name);
			ASSERT_NE(Found, nullptr);
			EXPECT_EQ(Found->GetClass(), Case.Kind);
			// Container types come back in two parts, the template name as the result and its
			// arguments in Extended: "TMap" and "<FName, int32>" are joined before the comparison.
			FString Extended;
			const FString Type = Found->GetCPPType(&Extended);
			EXPECT_EQ(Type + Extended, Case.CppType);
		}

		// The enum-only header has no generated include; its enums register all the same.
		UEnum* Respawn = FindObject<UEnum>(nullptr, TEXT("/Script/SampleGameplay.EPickupRespawn"));
		ASSERT_NE(Respawn, nullptr);
		EXPECT_EQ(Respawn->GetCppForm(), UEnum::ECppForm::Namespaced);
		// Index 2 is the third enumerator, after Never and AfterDelay. It carries a DisplayName,
		// so its name and its display text differ.
		EXPECT_EQ(Respawn->GetNameStringByIndex(2), TEXT("OnRestart"));
		EXPECT_EQ(Respawn->GetDisplayNameTextByIndex(2).ToString(), TEXT("On Restart"));
		EXPECT_NE(FindObject<UEnum>(nullptr, TEXT("/Script/SampleGameplay.EPickupRarity")), nullptr);

		// No constructor of its own, under ABaseSpawn (a default constructor only).
		UClass* Marker = ClassNamed(TEXT("SampleSpawnMarker"));
		ASSERT_NE(Marker, nullptr);
		EXPECT_EQ(Marker->GetSuperClass()->GetName(), TEXT("BaseSpawn"));
		EXPECT_NE(Marker->GetDefaultObject(), nullptr);
	}

	// Takes a pickup and a score keeper through a whole collection with nothing but reflection:
	// bind the handler, call Collect three times, then read back what both objects hold.
	TEST_F(SampleGameplayTest, GameplayCodeRunsThroughReflection)
	{
		UClass* Pickup = ClassNamed(TEXT("SamplePickup"));
		UClass* Keeper = ClassNamed(TEXT("SampleScoreKeeper"));
		ASSERT_NE(Pickup, nullptr);
		ASSERT_NE(Keeper, nullptr);
		TUniquePtr<FLevelDocument> Document = FLevelDocument::CreateEmpty();
		AActor* Actor = Document->GetWorld()->SpawnActor(Pickup);
		ASSERT_NE(Actor, nullptr);
		UObject* Scores = NewObject<UObject>(GetTransientPackage(), Keeper);

		// The constructor's bits, through the property's mask.
		FBoolProperty* IsActive = Property<FBoolProperty>(Pickup, TEXT("bIsActive"));
		FBoolProperty* Respawns = Property<FBoolProperty>(Pickup, TEXT("bRespawns"));
		// The two flags are neighbouring bits with opposite values, true and false, so a property
		// that read its neighbour's bit would fail here.
		EXPECT_TRUE(IsActive->GetPropertyValue_InContainer(Actor));
		EXPECT_FALSE(Respawns->GetPropertyValue_InContainer(Actor));
		EXPECT_TRUE(Property<FBoolProperty>(Pickup, TEXT("bLogCollections"))->GetPropertyValue_InContainer(Actor));

		// Bound by name, called by the module's Broadcast.
		FMulticastDelegateProperty* OnCollected = Property<FMulticastDelegateProperty>(Pickup, TEXT("OnCollected"));
		FScriptDelegate Binding;
		// The handler is found by its function name in the class of Scores, which works because
		// HandleCollected is a UFUNCTION.
		Binding.BindUFunction(Scores, TEXT("HandleCollected"));
		OnCollected->AddDelegate(Binding, Actor);

		UFunction* Collect = Actor->FindFunctionChecked(TEXT("Collect"));
		// ProcessEvent takes the arguments as a block of memory, so this struct must match
		// Collect's parameters in type and order: one FName.
		struct FCollectParms
		{
			FName Collector;
		};
		// The first Ada collects the pickup. Bo and the second Ada find it inactive and are only
		// counted, so three calls give one broadcast and the counts Ada 2, Bo 1.
		for (const TCHAR* Collector : {TEXT("Ada"), TEXT("Bo"), TEXT("Ada")})
		{
			FCollectParms Parms{FName(Collector)};
			Actor->ProcessEvent(Collect, &Parms);
		}
		// One broadcast of a Common pickup scores 1. LastCollector is still Ada because the call
		// for Bo returned before the broadcast.
		EXPECT_EQ(Property<FIntProperty>(Keeper, TEXT("Score"))->GetPropertyValue_InContainer(Scores), 1);
		EXPECT_EQ(Property<FNameProperty>(Keeper, TEXT("LastCollector"))->GetPropertyValue_InContainer(Scores), FName(TEXT("Ada")));
		EXPECT_FALSE(IsActive->GetPropertyValue_InContainer(Actor));

		FString Text;
		FProperty* CollectionsBy = Pickup->FindPropertyByName(TEXT("CollectionsBy"));
		CollectionsBy->ExportTextItem(Text, CollectionsBy->ContainerPtrToValuePtr<void>(Actor), nullptr, Actor, PPF_None);
		EXPECT_EQ(Text, TEXT("((\"Ada\", 2),(\"Bo\", 1))"));
		Text.Empty();
		FProperty* Collectors = Pickup->FindPropertyByName(TEXT("Collectors"));
		Collectors->ExportTextItem(Text, Collectors->ContainerPtrToValuePtr<void>(Actor), nullptr, Actor, PPF_None);
		// Bo is counted in CollectionsBy but missing here, since names enter Collectors only after
		// the active check.
		EXPECT_EQ(Text, TEXT("(\"Ada\")"));

		UFunction* Editor = Actor->FindFunctionChecked(TEXT("WasBuiltForTheEditor"));
		// The return value is written into the same block. It starts as false, so a result that
		// was never written cannot pass the check for true.
		struct FEditorParms
		{
			bool ReturnValue = false;
		} EditorParms;
		Actor->ProcessEvent(Editor, &EditorParms);
		EXPECT_TRUE(EditorParms.ReturnValue) << "UE_EDITOR, WITH_ENGINE and UE_BUILD_SHIPPING are those of an editor development build";
	}

	// Gives a pickup values that differ from its defaults, writes the level as text, reads that
	// text into a second document and compares the two actors.
	TEST_F(SampleGameplayTest, NewKindsSurviveALevelFile)
	{
		UClass* Pickup = ClassNamed(TEXT("SamplePickup"));
		ASSERT_NE(Pickup, nullptr);
		TUniquePtr<FLevelDocument> Document = FLevelDocument::CreateEmpty();
		FActorSpawnParameters Parameters;
		Parameters.Name = TEXT("Pickup_1");
		AActor* Actor = Document->GetWorld()->SpawnActor(Pickup, &FTransform::Identity, Parameters);
		ASSERT_NE(Actor, nullptr);
		// Both bits are turned away from the constructor's values (true and false), so a reader
		// that lost them and kept the defaults would be caught.
		Property<FBoolProperty>(Pickup, TEXT("bIsActive"))->SetPropertyValue_InContainer(Actor, false);
		Property<FBoolProperty>(Pickup, TEXT("bRespawns"))->SetPropertyValue_InContainer(Actor, true);
		struct FTextCase
		{
			const TCHAR* Name;
			const TCHAR* Value;
		};
		const FTextCase Values[] = {
			{TEXT("CollectionsBy"), TEXT("((\"Ada\", 2),(\"Bo\", 1))")},
			{TEXT("Collectors"), TEXT("(\"Ada\",\"Bo\")")},
			{TEXT("Respawn"), TEXT("OnRestart")},
			{TEXT("PickupMesh"), TEXT("/Game/Meshes/SM_Coin.SM_Coin")},
			{TEXT("RespawnClass"), TEXT("/Game/Blueprints/BP_Coin.BP_Coin_C")},
		};
		for (const FTextCase& Value : Values)
		{
			FProperty* Found = Pickup->FindPropertyByName(Value.Name);
			// ImportText returns the position after the value it parsed, or null when it refuses
			// the text.
			ASSERT_NE(Found->ImportText(Value.Value, Found->ContainerPtrToValuePtr<void>(Actor), PPF_None, Actor), nullptr) << Value.Name;
		}

		const FString Saved = FLevelTextWriter::Write(*Document);
		EXPECT_NE(Saved.Find(TEXT("bIsActive=False")), INDEX_NONE) << *Saved;
		EXPECT_NE(Saved.Find(TEXT("bRespawns=True")), INDEX_NONE) << *Saved;
		EXPECT_NE(Saved.Find(TEXT("CollectionsBy=((\"Ada\", 2),(\"Bo\", 1))")), INDEX_NONE) << *Saved;
		EXPECT_NE(Saved.Find(TEXT("PickupMesh=/Game/Meshes/SM_Coin.SM_Coin")), INDEX_NONE) << *Saved;
		TArray<FLevelTextMessage> Messages;
		TUniquePtr<FLevelDocument> Loaded = FLevelTextReader::Read(Saved, TEXT("sample.t3d"), Messages);
		ASSERT_NE(Loaded, nullptr);
		EXPECT_EQ(Messages.Num(), 0);
		AActor* Read = Loaded->FindActor(TEXT("Pickup_1"));
		ASSERT_NE(Read, nullptr);
		// Walks the properties ASamplePickup declares itself, including ones this test did not
		// set, such as Rarity. Delegates are left out of the comparison.
		for (TFieldIterator<FProperty> It(Pickup, EFieldIteratorFlags::ExcludeSuper); It; ++It)
		{
			if (CastField<FMulticastDelegateProperty>(*It) == nullptr)
			{
				EXPECT_TRUE(It->Identical_InContainer(Read, Actor)) << *It->GetName();
			}
		}
		// Writing the loaded copy must give the same text again, which also covers what the loop
		// passes over, such as saved properties of the parent class.
		EXPECT_EQ(FLevelTextWriter::Write(*Loaded), Saved);
	}
} // namespace

namespace
{
	// Runs the editor's types command inside the test process with string streams in place of the
	// console, so both the exit code and the output can be checked.
	TEST(SampleGameplayTypesTest, TheEditorListsBitFieldsMapsAndSetsOfTheModule)
	{
		std::ostringstream Out;
		std::ostringstream Err;
		ASSERT_EQ(RunVaroEditor({"types", "SamplePickup", "--module", "SampleGameplay"}, Out, Err), Exit_Success) << Err.str();
		const std::string Text = Out.str();
		// Each entry is searched for anywhere in the output, so their order is not checked. The
		// values after the equals signs are the class defaults: the constructor's bits, and () for
		// the empty map and set.
		for (const char* Line : {"class ASamplePickup (SamplePickup) : /Script/Engine.Actor", "  bIsActive: uint8 : 1 = True",
				 "  bRespawns: uint8 : 1 = False", "  bLogCollections: uint32 : 1 = True", "  CollectionsBy: TMap<FName, int32> = ()",
				 "  Collectors: TSet<FName> = ()", "  OnCollected: FOnPickupCollected"})
		{
			EXPECT_NE(Text.find(Line), std::string::npos) << "missing: " << Line << "\n" << Text;
		}

		std::ostringstream NoOut;
		std::ostringstream NoErr;
		// A plain name that cannot be loaded is a failure with a message, whereas a name with path
		// parts, or the option without its value, is a usage error.
		EXPECT_EQ(RunVaroEditor({"types", "--module", "NoSuchModule"}, NoOut, NoErr), Exit_Failure);
		EXPECT_NE(NoErr.str().find("cannot load the module 'NoSuchModule'"), std::string::npos) << NoErr.str();
		std::ostringstream BadOut;
		std::ostringstream BadErr;
		EXPECT_EQ(RunVaroEditor({"types", "--module", "../evil"}, BadOut, BadErr), Exit_Usage);
		EXPECT_EQ(RunVaroEditor({"types", "--module"}, BadOut, BadErr), Exit_Usage);
	}
} // namespace

namespace
{
	// Follows an interface from its reflected class to a live reference: who implements it, how
	// the reference is filled by module code, its text form, and what garbage collection does to
	// it.
	TEST_F(SampleGameplayTest, InterfacesAreImplementedAndReferenced)
	{
		UClass* Pickup = ClassNamed(TEXT("SamplePickup"));
		UClass* Keeper = ClassNamed(TEXT("SampleScoreKeeper"));
		UClass* Interactable = ClassNamed(TEXT("SampleInteractable"));
		ASSERT_NE(Pickup, nullptr);
		ASSERT_NE(Keeper, nullptr);
		ASSERT_NE(Interactable, nullptr);
		EXPECT_TRUE(VaroTest::HasAllFlags(Interactable, CLASS_Interface | CLASS_Abstract));
		EXPECT_EQ(Interactable->GetSuperClass(), UInterface::StaticClass());
		EXPECT_TRUE(Pickup->ImplementsInterface(Interactable));
		EXPECT_FALSE(Keeper->ImplementsInterface(Interactable));
		EXPECT_FALSE(Pickup->ImplementsInterface(AActor::StaticClass())) << "only interface classes are implemented";

		FInterfaceProperty* LastUsed = Property<FInterfaceProperty>(Keeper, TEXT("LastUsed"));
		ASSERT_NE(LastUsed, nullptr);
		EXPECT_EQ(LastUsed->InterfaceClass, Interactable);
		EXPECT_EQ(LastUsed->GetCPPType(), TEXT("TScriptInterface<ISampleInteractable>"));

		TUniquePtr<FLevelDocument> Document = FLevelDocument::CreateEmpty();
		AActor* Actor = Document->GetWorld()->SpawnActor(Pickup);
		UObject* Scores = NewObject<UObject>(GetTransientPackage(), Keeper);
		// Scores must outlive the collection at the end, because Value points into its memory.
		// Nothing else here is known to hold it, so it is rooted until the last check is done.
		Scores->AddToRoot();
		FScriptDelegate Binding;
		Binding.BindUFunction(Scores, TEXT("HandleCollected"));
		Property<FMulticastDelegateProperty>(Pickup, TEXT("OnCollected"))->AddDelegate(Binding, Actor);
		struct FCollectParms
		{
			FName Collector;
		} Parms{FName(TEXT("Ada"))};
		Actor->ProcessEvent(Actor->FindFunctionChecked(TEXT("Collect")), &Parms);

		// The module's code reaches the interface through the reference it kept.
		struct FNameResult
		{
			FName ReturnValue;
		} Result;
		Scores->ProcessEvent(Scores->FindFunctionChecked(TEXT("GetLastInteraction")), &Result);
		EXPECT_EQ(Result.ReturnValue, FName(TEXT("PickUp")));
		const FScriptInterface* Value = LastUsed->ContainerPtrToValuePtr<FScriptInterface>(Scores);
		EXPECT_EQ(Value->GetObject(), Actor);
		// The reference keeps two pointers, the object and its ISampleInteractable part. That part
		// is the second base of ASamplePickup, so it is compared with GetInterfaceAddress and not
		// with the actor's own address.
		EXPECT_EQ(Value->GetInterface(), Actor->GetInterfaceAddress(Interactable));
		EXPECT_NE(Value->GetInterface(), nullptr);

		// Text as an object reference; an object that does not implement it is refused.
		FString Text;
		LastUsed->ExportTextItem(Text, Value, nullptr, Scores, PPF_None);
		FString ObjectText;
		// A property outside any class, made only to export the same actor as an ordinary object
		// reference, which gives the text to compare with.
		FObjectProperty Reference(FFieldVariant(), TEXT("Reference"), RF_NoFlags, 0, CPF_None, UObject::StaticClass());
		AActor* const ActorPointer = Actor;
		// Export reads the value through its address, so an object reference is passed as a
		// pointer to the actor pointer.
		Reference.ExportTextItem(ObjectText, &ActorPointer, nullptr, Scores, PPF_None);
		EXPECT_EQ(Text, ObjectText);
		UObject* Other = NewObject<UObject>(GetTransientPackage(), Keeper);
		// Builds the form Class'"Path"' for a second score keeper. That object exists but does not
		// implement the interface, so the text names something that can be found and still has to
		// be refused.
		const FString OtherText = Other->GetClass()->GetName() + TEXT("'\"") + Other->GetPathName() + TEXT("\"'");
		EXPECT_EQ(LastUsed->ImportText(*OtherText, LastUsed->ContainerPtrToValuePtr<void>(Scores), PPF_None, Scores), nullptr);
		// The refused import must leave the earlier reference as it was.
		EXPECT_EQ(Value->GetObject(), Actor);

		// Collection clears the reference with its object.
		Actor->Destroy();
		CollectGarbage(RF_NoFlags);
		EXPECT_EQ(Value->GetObject(), nullptr);
		EXPECT_EQ(Value->GetInterface(), nullptr);
		Scores->RemoveFromRoot();
	}
} // namespace
