// Script variables and default values: what the class default object holds, what new instances
// and derived script classes start from, and the defaults that are refused.
#include "ScriptClassTestFixture.h"

#include "ObjectFlags.h"
#include "UObject/PropertyPortFlags.h"
#include "UObject/UnrealType.h"

namespace
{
	// The value of PropertyName in Object, as text (the form levels are saved in).
	FString ValueText(UObject* Object, const TCHAR* PropertyName)
	{
		// Searches the object's own class, so variables added by a script class are found as well
		// as native properties.
		FProperty* Property = Object->GetClass()->FindPropertyByName(FName(PropertyName));
		if (!Property)
		{
			// Can match no expected value, so a missing property shows up as a readable mismatch
			// in the calling check.
			return TEXT("<no property>");
		}
		FString Text;
		// PPF_Delimited puts strings and names in quotes, which is why the expected texts carry
		// them.
		Property->ExportTextItem(Text, Property->ContainerPtrToValuePtr<void>(Object), nullptr, Object, PPF_Delimited);
		return Text;
	}

	// Strings own heap memory, so a default copied as raw bytes would be shared between objects;
	// the ownership test below relies on such a value.
	const TCHAR* const LongText = TEXT("a default long enough to live on the heap, not in the string itself");
} // namespace

// Adds to the script class fixture a class with many kinds of variables, together with the text
// each one should export, so several tests can start from the same set.
class ScriptClassDefaultsTest : public FScriptClassTest
{
protected:
	struct FVariableRow
	{
		const TCHAR* Name;
		FString ExpectedText;
	};

	// One script variable of every kind the sample Blueprints use, each with a default.
	UBlueprintGeneratedClass* MakeClassWithVariables(TArray<FVariableRow>& OutRows)
	{
		// Must exist before the builder and the rows below, since it is the default of one
		// variable and its path is part of the expected text.
		Target = NewObject<AScriptTestActor>(Package, TEXT("TargetActor"));
		FScriptTestSlot Slot;
		Slot.Id = TEXT("A1");
		Slot.Row = 2;
		Slot.Note = LongText;

		FScriptClassBuilder Builder(TEXT("/Game/Defaults/BP_Variables"), AScriptTestActor::StaticClass());
		// Keep this list and OutRows in the same order: the first test compares the declared
		// property names with the rows one by one. The last variable is given no default and is
		// expected to start from zero.
		Builder.AddVariable<bool>(TEXT("bIsReady"), true)
			.AddVariable<int32>(TEXT("Count"), 7)
			.AddVariable<float>(TEXT("Spacing"), 2.5f)
			.AddVariable<FString>(TEXT("Title"), FString(LongText))
			.AddVariable<FName>(TEXT("Tag"), FName(TEXT("Spawn.Type.Square")))
			.AddVariable<FVector>(TEXT("Offset"), FVector(1.0f, 2.0f, 3.0f))
			.AddVariable<FScriptTestSlot>(TEXT("Slot"), Slot)
			.AddVariable<AActor*>(TEXT("Target"), static_cast<AActor*>(Target))
			.AddVariable<TArray<int32>>(TEXT("Counts"), TArray<int32>{1, 2, 3})
			.AddVariable<TArray<FString>>(TEXT("Names"), TArray<FString>{TEXT("x"), LongText})
			.AddVariable<TSubclassOf<AActor>>(TEXT("SpawnClass"), TSubclassOf<AActor>(AScriptTestActor::StaticClass()))
			.AddVariable<int32>(TEXT("Untouched"));

		// Floats are written with six decimals, so 2.5 becomes 2.500000, and a struct lists its
		// members by name in parentheses.
		OutRows = {
			{TEXT("bIsReady"), TEXT("True")},
			{TEXT("Count"), TEXT("7")},
			{TEXT("Spacing"), TEXT("2.500000")},
			{TEXT("Title"), FString::Printf(TEXT("\"%s\""), LongText)},
			{TEXT("Tag"), TEXT("\"Spawn.Type.Square\"")},
			{TEXT("Offset"), TEXT("(X=1.000000,Y=2.000000,Z=3.000000)")},
			{TEXT("Slot"), FString::Printf(TEXT("(Id=\"A1\",Row=2,Note=\"%s\")"), LongText)},
			{TEXT("Target"), FString::Printf(TEXT("ScriptTestActor'%s'"), *Target->GetPathName())},
			{TEXT("Counts"), TEXT("(1,2,3)")},
			{TEXT("Names"), FString::Printf(TEXT("(\"x\",\"%s\")"), LongText)},
			{TEXT("SpawnClass"), TEXT("Class'/Script/ScriptClassTestTypes.ScriptTestActor'")},
			{TEXT("Untouched"), TEXT("0")},
		};
		return Make(Builder);
	}

	AScriptTestActor* Target = nullptr;
};

// Compares each variable in three places: the class default object, a new instance, and an
// instance of a child class that changes nothing. It also checks where the variables lie in memory
// and how they are declared.
TEST_F(ScriptClassDefaultsTest, ScriptVariablesOfEveryKindStartFromTheirDefaults)
{
	TArray<FVariableRow> Rows;
	UBlueprintGeneratedClass* Class = MakeClassWithVariables(Rows);
	ASSERT_NE(Class, nullptr);
	// The child adds and overrides nothing, so whatever its instances hold has come down from
	// Class.
	UBlueprintGeneratedClass* Child = Make(FScriptClassBuilder(TEXT("/Game/Defaults/BP_VariablesChild"), Class));
	ASSERT_NE(Child, nullptr);

	UObject* DefaultObject = Class->GetDefaultObject();
	AScriptTestActor* Instance = NewInstance(Class);
	AScriptTestActor* ChildInstance = NewInstance(Child);
	// Native properties take up the first ParentSize bytes, so a script variable with a lower
	// offset would overlap them.
	const int32 ParentSize = AScriptTestActor::StaticClass()->GetPropertiesSize();
	for (const FVariableRow& Row : Rows)
	{
		SCOPED_TRACE(Row.Name);
		FProperty* Property = Class->FindPropertyByName(FName(Row.Name));
		ASSERT_NE(Property, nullptr);
		// The variable must belong to the script class itself and not to its native parent.
		EXPECT_EQ(Property->GetOwnerClass(), Class);
		EXPECT_GE(Property->GetOffset_ForInternal(), ParentSize) << "laid out after the native properties";
		EXPECT_TRUE(VaroTest::HasAllFlags(Property, CPF_Edit | CPF_BlueprintVisible));
		EXPECT_EQ(Property->GetMetaData(TEXT("Category")), TEXT("Default"));

		EXPECT_EQ(ValueText(DefaultObject, Row.Name), Row.ExpectedText) << "class default object";
		EXPECT_EQ(ValueText(Instance, Row.Name), Row.ExpectedText) << "new instance";
		EXPECT_EQ(ValueText(ChildInstance, Row.Name), Row.ExpectedText) << "instance of a derived script class";
	}
	EXPECT_LE(Class->GetPropertiesSize(), Child->GetPropertiesSize());

	// Variables are declared in the order they were added, after nothing of the parent's.
	TArray<FString> Names;
	// ExcludeSuper leaves out the properties of AScriptTestActor, so the names must be exactly
	// those of the rows, in the same order.
	for (TFieldIterator<FProperty> It(Class, EFieldIteratorFlags::ExcludeSuper); It; ++It)
	{
		Names.Add(It->GetName());
	}
	TArray<FString> Expected;
	for (const FVariableRow& Row : Rows)
	{
		Expected.Add(Row.Name);
	}
	EXPECT_EQ(Names, Expected);
}

// Changes an array and a string in one instance and checks that another instance and the class
// default object still hold the defaults, which fails if construction shares memory instead of
// copying.
TEST_F(ScriptClassDefaultsTest, InstancesOwnTheirValues)
{
	TArray<FVariableRow> Rows;
	UBlueprintGeneratedClass* Class = MakeClassWithVariables(Rows);
	ASSERT_NE(Class, nullptr);
	AScriptTestActor* First = NewInstance(Class);
	AScriptTestActor* Second = NewInstance(Class);

	FArrayProperty* Names = CastField<FArrayProperty>(Class->FindPropertyByName(TEXT("Names")));
	ASSERT_NE(Names, nullptr);
	// A typed view of the array inside First: writes through this reference change the instance
	// directly, without going through the property.
	TArray<FString>& FirstNames = *Names->ContainerPtrToValuePtr<TArray<FString>>(First);
	FirstNames.Add(TEXT("only in the first"));
	// Index 1 is the long string; index 0 is "x".
	FirstNames[1] = TEXT("changed");
	*Class->FindPropertyByName(TEXT("Title"))->ContainerPtrToValuePtr<FString>(First) = TEXT("changed too");

	EXPECT_EQ(ValueText(Second, TEXT("Names")), FString::Printf(TEXT("(\"x\",\"%s\")"), LongText));
	EXPECT_EQ(ValueText(Class->GetDefaultObject(), TEXT("Names")), FString::Printf(TEXT("(\"x\",\"%s\")"), LongText));
	EXPECT_EQ(ValueText(Second, TEXT("Title")), FString::Printf(TEXT("\"%s\""), LongText));
}

// Builds three script classes on top of the native one and checks that each level starts from its
// parent's defaults and replaces only what it sets itself. Bonus goes 10, 25, 40, 40 down the
// chain, while Label is set once and then inherited.
TEST_F(ScriptClassDefaultsTest, ScriptDefaultsOverrideNativeDefaultsDownTheHierarchy)
{
	UClass* Native = AScriptTestActor::StaticClass();
	UBlueprintGeneratedClass* Parent = Make(FScriptClassBuilder(TEXT("/Game/Defaults/BP_Parent"), Native)
												.SetDefault<int32>(TEXT("Bonus"), 25)
												.SetDefault<FString>(TEXT("Label"), FString(LongText))
												.SetDefaultFromText(TEXT("SpawnCollisionHandlingMethod"), TEXT("AlwaysSpawn")));
	// Sets Bonus from text and the enum from a typed value, the reverse of the parent, so both
	// ways of setting a default are used on both levels.
	UBlueprintGeneratedClass* Child = Make(FScriptClassBuilder(TEXT("/Game/Defaults/BP_Child"), Parent)
											   .SetDefaultFromText(TEXT("Bonus"), TEXT("40"))
											   .SetDefault<ESpawnActorCollisionHandlingMethod>(TEXT("SpawnCollisionHandlingMethod"),
												   ESpawnActorCollisionHandlingMethod::DontSpawnIfColliding));
	UBlueprintGeneratedClass* Grandchild = Make(FScriptClassBuilder(TEXT("/Game/Defaults/BP_Grandchild"), Child));
	// Stops if a failure was recorded while the three classes were built, before their defaults
	// are read.
	ASSERT_FALSE(HasFailure());

	struct FRow
	{
		const char* Name;
		UClass* Class;
		int32 Bonus;
		FString Label;
		ESpawnActorCollisionHandlingMethod Handling;
	};
	// The native handling method is read from the default object instead of being written out, so
	// this row follows the native class.
	const AScriptTestActor* NativeDefaults = GetDefault<AScriptTestActor>();
	const FRow Rows[] = {
		{"native", Native, 10, TEXT("native label"), NativeDefaults->SpawnCollisionHandlingMethod},
		{"script parent", Parent, 25, LongText, ESpawnActorCollisionHandlingMethod::AlwaysSpawn},
		{"script child", Child, 40, LongText, ESpawnActorCollisionHandlingMethod::DontSpawnIfColliding},
		{"script grandchild", Grandchild, 40, LongText, ESpawnActorCollisionHandlingMethod::DontSpawnIfColliding},
	};
	for (const FRow& Row : Rows)
	{
		SCOPED_TRACE(Row.Name);
		const AScriptTestActor* Defaults = GetDefault<AScriptTestActor>(Row.Class);
		AScriptTestActor* Instance = NewInstance(Row.Class);
		// The braces need elements of one type, hence the cast of the instance to a const pointer.
		for (const AScriptTestActor* Actor : {Defaults, static_cast<const AScriptTestActor*>(Instance)})
		{
			EXPECT_EQ(Actor->Bonus, Row.Bonus);
			EXPECT_EQ(Actor->Label, Row.Label);
			EXPECT_EQ(Actor->SpawnCollisionHandlingMethod, Row.Handling);
		}
		// Score(1) must give 11, 26, 41 and 41 for the four rows.
		EXPECT_EQ(Instance->Score(1), 1 + Row.Bonus) << "the native body reads the script default";
	}
}

// Mixes typed defaults with a direct edit of the default object to show that they apply in the
// order they were given, and that variable metadata reaches the property.
TEST_F(ScriptClassDefaultsTest, DefaultObjectEditsAndMetadataApply)
{
	UBlueprintGeneratedClass* Class =
		Make(FScriptClassBuilder(TEXT("/Game/Defaults/BP_Edited"), AScriptTestActor::StaticClass())
				 .AddVariable<int32>(TEXT("Rows"), 3)
				 .SetVariableMetaData(TEXT("Rows"), TEXT("Category"), TEXT("Formation"))
				 .SetVariableMetaData(TEXT("Rows"), TEXT("DisplayName"), TEXT("Row Count"))
				 .SetDefault<int32>(TEXT("Bonus"), 1)
				 .EditDefaultObject([](UObject* DefaultObject) {
					 AScriptTestActor* Defaults = CastChecked<AScriptTestActor>(DefaultObject);
					 // Adds to the value set just before: 1 + 100 = 101. Had the edit run first,
					 // the later set would have left 1.
					 Defaults->Bonus += 100;
					 // Replaced by the SetDefault that follows. If edits ran after all the
					 // defaults, this text would remain.
					 Defaults->Label = TEXT("edited");
				 })
				 .SetDefault<FString>(TEXT("Label"), FString(TEXT("set last"))));
	ASSERT_NE(Class, nullptr);
	FProperty* Rows = Class->FindPropertyByName(TEXT("Rows"));
	ASSERT_NE(Rows, nullptr);
	EXPECT_EQ(Rows->GetMetaData(TEXT("Category")), TEXT("Formation"));
	EXPECT_EQ(Rows->GetMetaData(TEXT("DisplayName")), TEXT("Row Count"));

	AScriptTestActor* Instance = NewInstance(Class);
	EXPECT_EQ(Instance->Bonus, 101) << "edits run in the order given";
	EXPECT_EQ(Instance->Label, TEXT("set last"));
	EXPECT_EQ(ValueText(Instance, TEXT("Rows")), TEXT("3"));
}

// Each row describes one mistake to a new builder. Build must return null, log exactly one error,
// and leave behind neither a class nor a package.
TEST_F(ScriptClassDefaultsTest, RefusedVariablesAndDefaultsMakeNothing)
{
	struct FRow
	{
		const char* Name;
		TFunction<void(FScriptClassBuilder&)> Describe;
	};
	// Several rows are near misses: 1.0f would fit Bonus by value but has the wrong type, and "12
	// and more" starts with a number that parses. A second Count is refused even though its type
	// is different.
	const FRow Rows[] = {
		{"default of the wrong type", [](FScriptClassBuilder& B) { B.SetDefault<float>(TEXT("Bonus"), 1.0f); }},
		{"default of a wrong object type",
			[](FScriptClassBuilder& B) { B.AddVariable<AActor*>(TEXT("Target")).SetDefault<UObject*>(TEXT("Target"), nullptr); }},
		{"default of an unknown property", [](FScriptClassBuilder& B) { B.SetDefault<int32>(TEXT("NoSuchProperty"), 1); }},
		{"default text that does not parse", [](FScriptClassBuilder& B) { B.SetDefaultFromText(TEXT("Bonus"), TEXT("many")); }},
		{"default text with more after the value",
			[](FScriptClassBuilder& B) { B.SetDefaultFromText(TEXT("Bonus"), TEXT("12 and more")); }},
		{"unknown enumerator",
			[](FScriptClassBuilder& B) { B.SetDefaultFromText(TEXT("SpawnCollisionHandlingMethod"), TEXT("Sometimes")); }},
		{"variable added twice", [](FScriptClassBuilder& B) { B.AddVariable<int32>(TEXT("Count")).AddVariable<float>(TEXT("Count")); }},
		{"variable named like an inherited property", [](FScriptClassBuilder& B) { B.AddVariable<int32>(TEXT("Bonus")); }},
		{"variable without a name", [](FScriptClassBuilder& B) { B.AddVariable<int32>(TEXT("")); }},
		{"object variable without a class", [](FScriptClassBuilder& B) { B.AddObjectVariable(TEXT("Thing"), nullptr); }},
		{"metadata of an unknown variable",
			[](FScriptClassBuilder& B) { B.SetVariableMetaData(TEXT("Nobody"), TEXT("Category"), TEXT("X")); }},
	};
	for (const FRow& Row : Rows)
	{
		SCOPED_TRACE(Row.Name);
		// Every row uses the same path, which works only because a refused build leaves nothing
		// registered under it.
		FScriptClassBuilder Builder(TEXT("/Game/Defaults/BP_Refused"), AScriptTestActor::StaticClass());
		Row.Describe(Builder);
		EXPECT_EQ(Builder.Build(), nullptr);
		EXPECT_EQ(TakeScriptClassErrors(), 1);
		EXPECT_EQ(FScriptClassBuilder::FindScriptClass(TEXT("/Game/Defaults/BP_Refused")), nullptr);
		EXPECT_EQ(FindPackage(nullptr, TEXT("/Game/Defaults/BP_Refused")), nullptr);
	}
	// Bonus is the target of several refused defaults, so a value written to the native default
	// object by mistake would show here.
	EXPECT_EQ(GetDefault<AScriptTestActor>()->Bonus, 10) << "the native defaults are untouched";
}

// Uses one script class as the type of another's variable, then checks that the classes can be
// removed only in the right order: the holder first, then the class it names.
TEST_F(ScriptClassDefaultsTest, ObjectVariableOfAScriptClassType)
{
	UBlueprintGeneratedClass* Slot = Make(FScriptClassBuilder(TEXT("/Game/Defaults/BP_Slot"), AScriptTestActor::StaticClass()));
	ASSERT_NE(Slot, nullptr);
	UBlueprintGeneratedClass* Holder = Make(FScriptClassBuilder(TEXT("/Game/Defaults/BP_Holder"), AScriptTestActor::StaticClass())
												.AddObjectVariable(TEXT("FirstSlot"), Slot)
												.AddVariable<TArray<AActor*>>(TEXT("Slots")));
	ASSERT_NE(Holder, nullptr);
	FObjectProperty* FirstSlot = CastField<FObjectProperty>(Holder->FindPropertyByName(TEXT("FirstSlot")));
	ASSERT_NE(FirstSlot, nullptr);
	// The property is typed with the script class itself, not with its native parent.
	EXPECT_EQ(FirstSlot->PropertyClass, Slot);

	AScriptTestActor* Instance = NewInstance(Holder);
	AScriptTestActor* SlotInstance = NewInstance(Slot);
	FirstSlot->SetObjectPropertyValue_InContainer(Instance, SlotInstance);
	// The exported class name has the suffix _C, because the generated class of BP_Slot is named
	// BP_Slot_C.
	EXPECT_EQ(ValueText(Instance, TEXT("FirstSlot")), FString::Printf(TEXT("BP_Slot_C'%s'"), *SlotInstance->GetPathName()));

	// The slot class cannot go while a variable's type names it.
	EXPECT_FALSE(FScriptClassBuilder::RemoveScriptClass(Slot));
	EXPECT_EQ(TakeScriptClassErrors(), 1);
	// The refused removal must leave the class registered and findable by its path.
	EXPECT_EQ(FScriptClassBuilder::FindScriptClass(TEXT("/Game/Defaults/BP_Slot")), Slot);

	// Once the holder class is gone, it can; a native actor's reference to its instance is cleared.
	AScriptTestActor* NativeHolder = NewInstance(AScriptTestActor::StaticClass());
	// Unlike a variable's type, a class held as a value does not block removal; it is reset to
	// null, as the last check shows.
	NativeHolder->SlotClass = Slot;
	EXPECT_TRUE(FScriptClassBuilder::RemoveScriptClass(Holder));
	EXPECT_TRUE(FScriptClassBuilder::RemoveScriptClass(Slot));
	EXPECT_EQ(NativeHolder->SlotClass.Get(), nullptr);
}
