// The generated code of CompileCheck/ compiled into a real module: the object system receives
// what the header tool computed, and calls go through the generated stubs and thunks.
#include "CompileCheckTypes.h"

#include "UObject/Class.h"
#include "UObject/HostCodeGen.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/UnrealType.h"

#include <gtest/gtest.h>

namespace
{
	class FCompileCheckTest : public testing::Test
	{
	protected:
		// Runs once before the first test of the suite, because the tests look up classes,
		// properties and functions that must already be registered.
		static void SetUpTestSuite()
		{
			// The module's types were queued while its library loaded.
			ProcessNewlyLoadedUObjects();
		}
	};

	TEST_F(FCompileCheckTest, ClassCarriesTheToolsMetadataAndFlags)
	{
		UClass* Class = UCompileCheckObject::StaticClass();
		ASSERT_NE(Class, nullptr);
		EXPECT_EQ(Class->GetName(), TEXT("CompileCheckObject"));
		EXPECT_EQ(Class->GetMetaData(TEXT("DisplayName")), TEXT("正方形阵列"));
		// The tooltip is taken from the comment above UCLASS, so editing that comment in the
		// header changes this result.
		EXPECT_EQ(Class->GetMetaData(TEXT("ToolTip")), TEXT("正方形阵列"));
		EXPECT_EQ(Class->GetMetaData(TEXT("IncludePath")), TEXT("CompileCheckTypes.h"));
		EXPECT_EQ(Class->GetConfigName(), FName(TEXT("Varo")));
		// CLASS_Config follows from the config specifier and CLASS_RequiredAPI from the export
		// macro in the class declaration.
		EXPECT_TRUE(Class->HasAllClassFlags(CLASS_Native | CLASS_Config | CLASS_RequiredAPI));

		FProperty* Private = Class->FindPropertyByName(TEXT("PrivateScale"));
		ASSERT_NE(Private, nullptr);
		EXPECT_TRUE((Private->GetPropertyFlags() & CPF_NativeAccessSpecifierPrivate) != 0);
		// PrivateScale declares no category, so the class name without its U prefix is expected as
		// the default.
		EXPECT_EQ(Private->GetMetaData(TEXT("Category")), TEXT("CompileCheckObject"));

		UFunction* Record = Class->FindFunctionByName(TEXT("Record"));
		ASSERT_NE(Record, nullptr);
		EXPECT_TRUE(Record->HasAllFunctionFlags(FUNC_Native | FUNC_Event | FUNC_BlueprintEvent | FUNC_BlueprintCallable));
		UFunction* Recorded = Class->FindFunctionByName(TEXT("Recorded"));
		ASSERT_NE(Recorded, nullptr);
		// Recorded has no native body, unlike Record above, so the native flag must be absent.
		EXPECT_FALSE(Recorded->HasAnyFunctionFlags(FUNC_Native));
		UFunction* Clear = Class->FindFunctionByName(TEXT("ClearHistory"));
		ASSERT_NE(Clear, nullptr);
		EXPECT_EQ(Clear->GetMetaData(TEXT("CallInEditor")), TEXT("true"));
		EXPECT_EQ(Clear->GetMetaData(TEXT("DisplayName")), TEXT("清除预览Actor"));
	}

	TEST_F(FCompileCheckTest, NativeEventsDispatchToTheirImplementation)
	{
		UCompileCheckObject* Object = NewObject<UCompileCheckObject>();
		ASSERT_NE(Object, nullptr);
		FCompileCheckData Entry;
		Entry.bFlag = true;
		Entry.Hp = 7;
		Object->Record(Entry);
		Object->Record(FCompileCheckData());
		ASSERT_EQ(Object->History.Num(), 2);
		EXPECT_EQ(Object->History[0].Hp, 7);

		// Starts at -1, a value no count can produce, so the check for 1 proves that Count wrote
		// to it through the generated stub.
		int32 Flagged = -1;
		EXPECT_EQ(Object->Count(true, Flagged), 1);
		EXPECT_EQ(Flagged, 1);
		EXPECT_EQ(Object->Count(false, Flagged), 2);

		// An implementable event without an override does nothing.
		Object->Ping();
		Object->Recorded(Object, ECompileCheckKind::E_Kind_Some);
		// Still the two entries from Record, so neither event call reached the code that appends.
		EXPECT_EQ(Object->History.Num(), 2);
	}

	TEST_F(FCompileCheckTest, EnumAndStructsAreRegisteredWithTheirNames)
	{
		UEnum* Enum = StaticEnum<ECompileCheckKind>();
		ASSERT_NE(Enum, nullptr);
		EXPECT_EQ(Enum->GetName(), TEXT("ECompileCheckKind"));
		// The block comment and the line comment directly after it are joined by a newline, and
		// the second keeps its slashes.
		EXPECT_EQ(Enum->GetMetaData(TEXT("ToolTip")), TEXT("事件\n//角色事件"));
		EXPECT_EQ(Enum->GetMetaData(TEXT("DisplayName"), 0), TEXT("啥都不做"));
		// Looks up by position, not value: index 1 is the enumerator whose value is 3.
		EXPECT_EQ(Enum->GetNameStringByIndex(1), TEXT("E_Kind_Some"));

		UScriptStruct* Struct = FCompileCheckData::StaticStruct();
		ASSERT_NE(Struct, nullptr);
		EXPECT_EQ(Struct->GetName(), TEXT("CompileCheckData"));
		EXPECT_EQ(Struct->GetMetaData(TEXT("ToolTip")), TEXT("角色属性"));
		FProperty* Hp = Struct->FindPropertyByName(TEXT("Hp"));
		ASSERT_NE(Hp, nullptr);
		EXPECT_EQ(Hp->GetMetaData(TEXT("DisplayName")), TEXT("生命值"));
		// Compares pointers, so the base must be the very object that StaticStruct returned, not
		// merely a struct of the same name.
		EXPECT_EQ(FCompileCheckDerived::StaticStruct()->GetSuperStruct(), Struct);
	}
} // namespace
