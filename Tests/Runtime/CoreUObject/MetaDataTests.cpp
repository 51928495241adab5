// Metadata on types and properties: lookups, the full map, display names (DisplayName, else the
// readable form of the name) and tool tips.
#include "ObjectTestFixture.h"
#include "TestTypes/ReflectionTestTypes.h"

#include "UObject/Class.h"
#include "UObject/UnrealType.h"

#include <gtest/gtest.h>

// Reads display names, tool tips and raw metadata from the reflected test types, then writes
// metadata on scratch properties and reads it back. The reflected types are shared by the whole
// program and are only read here; all writes go to properties that live on a test's stack. The
// last test uses the object fixture, because edit conditions are evaluated against the values of a
// real object.
TEST(CoreUObjectMetaDataTest, PropertyDisplayNamesAndToolTips)
{
	struct FRow
	{
		const TCHAR* Name;
		const TCHAR* DisplayName;
		const TCHAR* ToolTip;
		const TCHAR* ShortToolTip;
	};
	// Speed's display name comes from metadata, the others from the property name. bIsActive first
	// loses its b and is then split at the capitals, which gives "Is Active".
	const FRow Rows[] = {
		{TEXT("Health"), TEXT("Health"), TEXT("How much health. See: Speed"), TEXT("Health")},
		{TEXT("Speed"), TEXT("速度"), TEXT(""), TEXT("")},
		{TEXT("bIsActive"), TEXT("Is Active"), TEXT(""), TEXT("")}, // bools lose their b
		{TEXT("SpawnClass"), TEXT("Spawn Class"), TEXT(""), TEXT("")},
		{TEXT("AnyClass"), TEXT("Any Class"), TEXT(""), TEXT("")},
	};
	for (const FRow& Row : Rows)
	{
		SCOPED_TRACE(Row.Name);
		FProperty* Property = UTestBaseObject::StaticClass()->FindPropertyByName(FName(Row.Name));
		ASSERT_NE(Property, nullptr);
		EXPECT_STREQ(*Property->GetDisplayNameText().ToString(), Row.DisplayName);
		EXPECT_STREQ(*Property->GetToolTipText().ToString(), Row.ToolTip);
		const FString Short = Property->GetToolTipText(true).ToString();
		// An empty ShortToolTip in the table means that the property has none; the full tool tip
		// is then expected in its place.
		EXPECT_STREQ(*Short, Row.ShortToolTip[0] ? Row.ShortToolTip : Row.ToolTip);
	}
}

TEST(CoreUObjectMetaDataTest, TypeDisplayNamesAndToolTips)
{
	struct FRow
	{
		const TCHAR* Label;
		// UField is the common base of classes, structs, functions and enums, so one table covers
		// them all.
		UField* Field;
		const TCHAR* DisplayName;
		const TCHAR* ToolTip;
	};
	UClass* Base = UTestBaseObject::StaticClass();
	// The made names start from the reflected name, which has no U or F prefix for classes and
	// structs. Enums keep their E, hence "ETest Kind".
	const FRow Rows[] = {
		{TEXT("class"), Base, TEXT("Test Base Object"), TEXT("")},
		{TEXT("struct"), FTestPair::StaticStruct(), TEXT("Test Pair"), TEXT("")},
		{TEXT("struct with a comment"), FTestPlain::StaticStruct(), TEXT("Test Plain"),
			TEXT("Plain data: no initialisers, so a new instance is all zero.")},
		{TEXT("function with DisplayName"), Base->FindFunctionByName(TEXT("Reset")), TEXT("重置"), TEXT("Sets everything back.")},
		{TEXT("function without"), Base->FindFunctionByName(TEXT("Compute")), TEXT("Compute"), TEXT("")},
		{TEXT("enum"), StaticEnum<ETestKind>(), TEXT("ETest Kind"), TEXT("测试用的种类")},
	};
	for (const FRow& Row : Rows)
	{
		SCOPED_TRACE(Row.Label);
		// The function rows come from lookups by name, which give null if the function is renamed;
		// stopping here avoids a crash on the next line.
		ASSERT_NE(Row.Field, nullptr);
		EXPECT_STREQ(*Row.Field->GetDisplayNameText().ToString(), Row.DisplayName);
		EXPECT_STREQ(*Row.Field->GetToolTipText().ToString(), Row.ToolTip);
	}
}

TEST(CoreUObjectMetaDataTest, LookupsAndTheWholeMap)
{
	FProperty* Health = UTestBaseObject::StaticClass()->FindPropertyByName(TEXT("Health"));
	EXPECT_STREQ(*Health->GetMetaData(TEXT("Category")), TEXT("Base"));
	EXPECT_STREQ(*Health->GetMetaData(FName(TEXT("category"))), TEXT("Base")) << "keys ignore case";
	EXPECT_TRUE(Health->HasMetaData(TEXT("ModuleRelativePath")));
	EXPECT_FALSE(Health->HasMetaData(TEXT("NeverSetKeyForThisTest")));
	EXPECT_TRUE(Health->GetMetaData(TEXT("NeverSetKeyForThisTest")).IsEmpty());

	const TMap<FName, FString>* Map = Health->GetMetaDataMap();
	// A property without metadata has no map at all, as SetAndRemove shows, so the pointer is
	// checked before the loop.
	ASSERT_NE(Map, nullptr);
	TArray<FString> Keys;
	for (const auto& Pair : *Map)
	{
		Keys.Add(Pair.Key.ToString());
	}
	// Array comparison includes the order, so the map has to yield its keys in exactly this
	// sequence. DisplayName is absent, which is why Health's display name comes from its own name.
	EXPECT_EQ(Keys, (TArray<FString>{TEXT("Category"), TEXT("Comment"), TEXT("ModuleRelativePath"), TEXT("ShortToolTip"),
						TEXT("ToolTip")}));

	UClass* Base = UTestBaseObject::StaticClass();
	EXPECT_STREQ(*Base->GetMetaData(TEXT("IncludePath")), TEXT("TestTypes/ReflectionTestTypes.h"));
	EXPECT_TRUE(Base->FindFunctionByName(TEXT("Reset"))->GetBoolMetaData(TEXT("CallInEditor")));
	// The default value of the parameter Factor is stored as text under this key, and the call
	// turns it into a number.
	EXPECT_EQ(Base->FindFunctionByName(TEXT("Twice"))->GetINTMetaData(TEXT("CPP_Default_Factor")), 2);
	// An exact count: a further metadata specifier on the class makes this fail.
	EXPECT_EQ(Base->GetMetaDataMap()->Num(), 2);
}

TEST(CoreUObjectMetaDataTest, SetAndRemove)
{
	// Built with an empty owner, so no class lists this property and the changes below stay local.
	FIntProperty Scratch(FFieldVariant(), TEXT("bScratchValue"), RF_NoFlags);
	// Null, not an empty map, until the first key is set.
	EXPECT_EQ(Scratch.GetMetaDataMap(), nullptr);
	EXPECT_STREQ(*Scratch.GetDisplayNameText().ToString(), TEXT("B Scratch Value")) << "only bool properties drop the b";
	Scratch.SetMetaData(TEXT("DisplayName"), TEXT("Scratch"));
	Scratch.SetMetaData(TEXT("ClampMin"), TEXT("3"));
	Scratch.SetMetaData(TEXT("bFlag"), TEXT("True"));
	EXPECT_STREQ(*Scratch.GetDisplayNameText().ToString(), TEXT("Scratch"));
	EXPECT_EQ(Scratch.GetINTMetaData(TEXT("ClampMin")), 3);
	EXPECT_TRUE(Scratch.GetBoolMetaData(TEXT("bFlag")));
	Scratch.RemoveMetaData(TEXT("DisplayName"));
	EXPECT_FALSE(Scratch.HasMetaData(TEXT("DisplayName")));
	// Three keys were set and one removed, which leaves ClampMin and bFlag.
	EXPECT_EQ(Scratch.GetMetaDataMap()->Num(), 2);

	FBoolProperty Flag(FFieldVariant(), TEXT("bIsEnabled"), RF_NoFlags);
	EXPECT_STREQ(*Flag.GetDisplayNameText().ToString(), TEXT("Is Enabled"));
}

// A suite of its own, since gtest does not allow TEST and TEST_F under one suite name and the
// tests above use plain TEST.
class CoreUObjectEditChangeTest : public FObjectTest
{
};

TEST_F(CoreUObjectEditChangeTest, CanEditChangeHonoursEditConstAndEditCondition)
{
	UTestBaseObject* Object = NewObject<UTestBaseObject>(Package);
	UClass* Class = Object->GetClass();
	EXPECT_TRUE(Object->CanEditChange(Class->FindPropertyByName(TEXT("Health"))));
	EXPECT_FALSE(Object->CanEditChange(Class->FindPropertyByName(TEXT("Component")))) << "VisibleAnywhere";

	// The condition names bIsActive, a property of this class, so the object passed to
	// CanEditChange can supply its value.
	FIntProperty Conditional(Class, TEXT("Conditional"), RF_NoFlags);
	Conditional.SetMetaData(TEXT("EditCondition"), TEXT("bIsActive"));
	Object->bIsActive = true;
	EXPECT_TRUE(Object->CanEditChange(&Conditional));
	Object->bIsActive = false;
	EXPECT_FALSE(Object->CanEditChange(&Conditional));
	Conditional.SetMetaData(TEXT("EditCondition"), TEXT("!bIsActive"));
	// bIsActive is still false, so the leading "!" alone makes the property editable. The new text
	// takes effect at once, which means the condition is read again on a later call.
	EXPECT_TRUE(Object->CanEditChange(&Conditional));

	FPropertyChangedEvent Event(Class->FindPropertyByName(TEXT("Health")), EPropertyChangeType::ValueSet);
	EXPECT_EQ(Event.GetPropertyName(), FName(TEXT("Health")));
	// No member property was given to the event, so it answers with the changed property itself.
	EXPECT_EQ(Event.GetMemberPropertyName(), FName(TEXT("Health")));
	// No result is checked; the call only has to return normally for an event built this way.
	Object->PostEditChangeProperty(Event);
}
