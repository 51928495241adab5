// Where a script class lives and how it is named, found, written as text and read back; paths that
// are refused.
#include "ScriptClassTestFixture.h"

#include "ObjectFlags.h"
#include "UObject/PropertyPortFlags.h"
#include "UObject/UnrealType.h"

namespace
{
	// An object path is the package path, a dot and the class name, which is the asset name with
	// "_C" added.
	const TCHAR* const SquarePath = TEXT("/Game/Blueprints/BP_Square.BP_Square_C");
	const TCHAR* const SquareReferenceText = TEXT("BlueprintGeneratedClass'/Game/Blueprints/BP_Square.BP_Square_C'");
} // namespace

class ScriptClassPathTest : public FScriptClassTest
{
protected:
	UBlueprintGeneratedClass* MakeSquare()
	{
		// Going through Make() records the class path, so TearDown removes the class even when a
		// test stops early.
		return Make(FScriptClassBuilder(SquarePath, AScriptTestActor::StaticClass()));
	}

	FProperty* SlotClassProperty() const { return AScriptTestActor::StaticClass()->FindPropertyByName(TEXT("SlotClass")); }
};

TEST_F(ScriptClassPathTest, PackageClassAndDefaultObjectFollowTheAssetPath)
{
	UBlueprintGeneratedClass* Class = MakeSquare();
	ASSERT_NE(Class, nullptr);

	EXPECT_STREQ(*Class->GetName(), TEXT("BP_Square_C"));
	EXPECT_STREQ(*Class->GetOutermost()->GetName(), TEXT("/Game/Blueprints/BP_Square"));
	EXPECT_STREQ(*Class->GetPathName(), SquarePath);
	// The outer equals the outermost object only when the class sits directly in its package, with
	// nothing in between.
	EXPECT_EQ(Class->GetOuter(), Class->GetOutermost());
	EXPECT_STREQ(*Class->GetClass()->GetPathName(), TEXT("/Script/Engine.BlueprintGeneratedClass"));
	EXPECT_STREQ(*Class->GetDisplayNameText().ToString(), TEXT("BP_Square"));

	EXPECT_EQ(Class->GetSuperClass(), AScriptTestActor::StaticClass());
	EXPECT_TRUE(Class->IsChildOf(AActor::StaticClass()));
	EXPECT_TRUE(VaroTest::HasNoFlags(Class, CLASS_Native));
	EXPECT_TRUE(VaroTest::HasAnyFlags(Class, CLASS_CompiledFromBlueprint));
	EXPECT_EQ(UBlueprintGeneratedClass::FindNativeParentClass(Class), AScriptTestActor::StaticClass());
	// Being rooted keeps the class from garbage collection while no object refers to it.
	EXPECT_TRUE(Class->IsRooted());

	// Passing false asks for the default object without creating it, so a non-null result shows
	// that building the class already made it.
	UObject* DefaultObject = Class->GetDefaultObject(false);
	ASSERT_NE(DefaultObject, nullptr);
	EXPECT_STREQ(*DefaultObject->GetPathName(), TEXT("/Game/Blueprints/BP_Square.Default__BP_Square_C"));
	EXPECT_EQ(DefaultObject->GetClass(), Class);
	EXPECT_TRUE(VaroTest::HasAnyFlags(DefaultObject, RF_ClassDefaultObject));

	// Instances are numbered after the class, as the engine names them.
	AScriptTestActor* Instance = NewInstance(Class);
	ASSERT_NE(Instance, nullptr);
	EXPECT_STREQ(*Instance->GetName(), TEXT("BP_Square_C_0"));
}

TEST_F(ScriptClassPathTest, FoundByEveryFormOfItsName)
{
	UBlueprintGeneratedClass* Class = MakeSquare();
	ASSERT_NE(Class, nullptr);

	struct FRow
	{
		const char* Name;
		UObject* Found;
	};
	// The lookups run while this table is filled, so the loop only compares results. The
	// exact-class row would miss an object whose class is merely derived from
	// UBlueprintGeneratedClass.
	const FRow Rows[] = {
		{"object path", StaticFindObject(UClass::StaticClass(), nullptr, SquarePath)},
		{"object path, any package", FindObject<UClass>(ANY_PACKAGE, SquarePath)},
		{"class name, any package", FindObject<UClass>(ANY_PACKAGE, TEXT("BP_Square_C"))},
		{"class reference text", StaticFindObject(UClass::StaticClass(), nullptr, SquareReferenceText)},
		{"exact class BlueprintGeneratedClass",
			StaticFindObject(UBlueprintGeneratedClass::StaticClass(), nullptr, SquarePath, /*ExactClass*/ true)},
		{"LoadClass<AActor>", LoadClass<AActor>(nullptr, SquarePath)},
		{"FindScriptClass, object path", FScriptClassBuilder::FindScriptClass(SquarePath)},
		{"FindScriptClass, package path", FScriptClassBuilder::FindScriptClass(TEXT("/Game/Blueprints/BP_Square"))},
	};
	for (const FRow& Row : Rows)
	{
		SCOPED_TRACE(Row.Name);
		EXPECT_EQ(Row.Found, Class);
	}
	EXPECT_EQ(FScriptClassBuilder::FindScriptClass(TEXT("/Game/Blueprints/BP_Circle")), nullptr);
	EXPECT_EQ(FScriptClassBuilder::FindScriptClass(TEXT("/Script/ScriptClassTestTypes.ScriptTestActor")), nullptr)
		<< "native classes are not script classes";
}

TEST_F(ScriptClassPathTest, ClassReferenceIsWrittenAsBlueprintGeneratedClassAndReadBack)
{
	UBlueprintGeneratedClass* Class = MakeSquare();
	ASSERT_NE(Class, nullptr);
	FProperty* SlotClass = SlotClassProperty();
	ASSERT_NE(SlotClass, nullptr);

	AScriptTestActor* Holder = NewInstance(AScriptTestActor::StaticClass());
	Holder->SlotClass = Class;
	FString Text;
	// The value is exported through the reflected property, which writes the metaclass name in
	// front of the quoted object path.
	SlotClass->ExportTextItem(Text, SlotClass->ContainerPtrToValuePtr<void>(Holder), nullptr, Holder, PPF_Delimited);
	EXPECT_STREQ(*Text, SquareReferenceText);

	// Three forms must read back to the same class: the text just exported, the same text as a
	// literal, and the bare object path without a class name.
	const FString ReadForms[] = {Text, TEXT("BlueprintGeneratedClass'/Game/Blueprints/BP_Square.BP_Square_C'"),
		FString(SquarePath)};
	for (const FString& Form : ReadForms)
	{
		SCOPED_TRACE(*Form);
		AScriptTestActor* Reader = NewInstance(AScriptTestActor::StaticClass());
		const TCHAR* End = SlotClass->ImportText(*Form, SlotClass->ContainerPtrToValuePtr<void>(Reader), PPF_Delimited, Reader);
		ASSERT_NE(End, nullptr);
		// ImportText returns the position after what it read, or null on failure. Standing on the
		// terminator means the whole text was used, with no quote or suffix left over.
		EXPECT_EQ(*End, TEXT('\0'));
		EXPECT_EQ(Reader->SlotClass.Get(), Class);
	}

	// Once the class is removed, references to it are cleared and its text no longer resolves.
	FScriptClassBuilder::RemoveScriptClass(Class);
	// Holder still pointed at the class when it was removed, so the removal itself has to clear
	// such references.
	EXPECT_EQ(Holder->SlotClass.Get(), nullptr);
	AScriptTestActor* LateReader = NewInstance(AScriptTestActor::StaticClass());
	// The property starts with a valid class, so finding null afterwards shows that the import
	// cleared it and not that it was null all along.
	LateReader->SlotClass = AActor::StaticClass();
	SlotClass->ImportText(SquareReferenceText, SlotClass->ContainerPtrToValuePtr<void>(LateReader), PPF_Delimited, LateReader);
	EXPECT_EQ(LateReader->SlotClass.Get(), nullptr);
}

TEST_F(ScriptClassPathTest, SecondClassAtATakenPathIsRefused)
{
	UBlueprintGeneratedClass* Class = MakeSquare();
	ASSERT_NE(Class, nullptr);

	// These are three spellings of one path: with the class name, without it, and with spaces
	// around it. The last is refused as taken only if the spaces are dropped before the path is
	// compared.
	const TCHAR* const Paths[] = {SquarePath, TEXT("/Game/Blueprints/BP_Square"), TEXT(" /Game/Blueprints/BP_Square ")};
	for (const TCHAR* Path : Paths)
	{
		SCOPED_TRACE(Path);
		// Build is called directly because Make() would fail the test on the null expected here.
		// The parent is AActor, so a replaced first class would show in the superclass check
		// below.
		EXPECT_EQ(FScriptClassBuilder(Path, AActor::StaticClass()).Build(), nullptr);
		EXPECT_EQ(TakeScriptClassErrors(), 1);
		EXPECT_EQ(FScriptClassBuilder::FindScriptClass(SquarePath), Class);
	}
	// The first class is untouched.
	EXPECT_EQ(Class->GetSuperClass(), AScriptTestActor::StaticClass());
	EXPECT_NE(NewInstance(Class), nullptr);

	// Some other object at the path blocks it too.
	UPackage* Other = CreatePackage(TEXT("/Game/Blueprints/BP_Taken"));
	// This object is an actor and not a class, yet it holds the name the new class would need
	// inside that package.
	NewObject<AScriptTestActor>(Other, TEXT("BP_Taken_C"));
	EXPECT_EQ(FScriptClassBuilder(TEXT("/Game/Blueprints/BP_Taken"), AScriptTestActor::StaticClass()).Build(), nullptr);
	EXPECT_EQ(TakeScriptClassErrors(), 1);
	// This package was not made through Make(), so TearDown's list of paths does not cover it.
	Other->MarkPendingKill();
}

TEST_F(ScriptClassPathTest, PathIsFreeAgainAfterRemoval)
{
	UBlueprintGeneratedClass* First = MakeSquare();
	ASSERT_NE(First, nullptr);
	FScriptClassBuilder::RemoveScriptClass(First);
	EXPECT_EQ(FScriptClassBuilder::FindScriptClass(SquarePath), nullptr);
	// The package has to go along with the class, so that nothing is left at the path when it is
	// built again.
	EXPECT_EQ(FindPackage(nullptr, TEXT("/Game/Blueprints/BP_Square")), nullptr);

	// The path is now in ClassPaths twice. That does no harm: TearDown looks classes up by path,
	// removes this one at the first entry and finds nothing at the second.
	UBlueprintGeneratedClass* Second = Make(FScriptClassBuilder(SquarePath, AActor::StaticClass()));
	ASSERT_NE(Second, nullptr);
	EXPECT_EQ(Second->GetSuperClass(), AActor::StaticClass());
	EXPECT_NE(Second->GetDefaultObject(false), nullptr);
}

TEST_F(ScriptClassPathTest, MalformedPathsAndParentsAreRefused)
{
	struct FRow
	{
		const char* Name;
		const TCHAR* Path;
		UClass* Parent;
	};
	const FRow Rows[] = {
		{"empty", TEXT(""), AScriptTestActor::StaticClass()},
		{"no package", TEXT("BP_Square"), AScriptTestActor::StaticClass()},
		{"no leading slash", TEXT("Game/Blueprints/BP_Square"), AScriptTestActor::StaticClass()},
		{"top-level package only", TEXT("/BP_Square"), AScriptTestActor::StaticClass()},
		{"space in the name", TEXT("/Game/Blueprints/BP Square"), AScriptTestActor::StaticClass()},
		{"empty asset name", TEXT("/Game/Blueprints/"), AScriptTestActor::StaticClass()},
		{"empty class name", TEXT("/Game/Blueprints/BP_Square."), AScriptTestActor::StaticClass()},
		{"double slash", TEXT("/Game//BP_Square"), AScriptTestActor::StaticClass()},
		{"second dot", TEXT("/Game/Blueprints/BP_Square.BP_Square_C.Inner"), AScriptTestActor::StaticClass()},
		{"quote", TEXT("/Game/Blueprints/BP_'Square"), AScriptTestActor::StaticClass()},
		{"no parent", TEXT("/Game/Blueprints/BP_Orphan"), nullptr},
	};
	for (const FRow& Row : Rows)
	{
		SCOPED_TRACE(Row.Name);
		FScriptClassBuilder Builder(Row.Path, Row.Parent);
		EXPECT_EQ(Builder.Build(), nullptr);
		EXPECT_EQ(TakeScriptClassErrors(), 1);
		// The lookup is given the same malformed path, so it too must answer null for it, an empty
		// string included.
		EXPECT_EQ(FScriptClassBuilder::FindScriptClass(Row.Path), nullptr);
	}
	// The orphan row has a well-formed path and fails only for its missing parent, so it is the
	// row in which a package could have been made before the refusal.
	EXPECT_EQ(FindPackage(nullptr, TEXT("/Game/Blueprints/BP_Orphan")), nullptr) << "nothing is made on failure";
}

TEST_F(ScriptClassPathTest, BuilderBuildsOnce)
{
	FScriptClassBuilder Builder(SquarePath, AScriptTestActor::StaticClass());
	// The builder is a named variable here so that Build can be called on it again. The second
	// call must return null, log one error and leave the first class in place.
	UBlueprintGeneratedClass* Class = Make(Builder);
	ASSERT_NE(Class, nullptr);
	EXPECT_EQ(Builder.Build(), nullptr);
	EXPECT_EQ(TakeScriptClassErrors(), 1);
	EXPECT_EQ(FScriptClassBuilder::FindScriptClass(SquarePath), Class);
}
