/*
 * Compares what Unreal's reflection reports for the spawner actors, the arrow component and the
 * Blueprint library with literal expectations. The table-driven tests first compare an ordered or
 * sorted name list, then look each row up by name and compare type, metadata, flags and, for
 * properties, the default text. Default values are read from class default objects, so no actor is
 * spawned here. The types must already be registered when a test runs, which the global test
 * environment in ReflectionTestSupport.cpp sees to. A change to a declaration therefore has to be
 * repeated in the matching row.
 */
#include "BlueprintFunc/VaroLibrary.h"
#include "Queue/BaseSpawn.h"
#include "Queue/SquareSpawn.h"
#include "VaroComp/VaroArrowComponent.h"

#include "ReflectionTestSupport.h"

#include "ObjectFlags.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace VaroTest;

namespace
{
	// GetCPPType returns the outer type and writes template arguments into its out parameter, so
	// both parts are joined: "TArray" and "<FTransform>" give "TArray<FTransform>". Property must
	// not be null.
	std::string TypeOf(const FProperty* Property)
	{
		FString Extended;
		const FString Type = Property->GetCPPType(&Extended, 0);
		return ToUtf8(Type + Extended);
	}

	// Leaves out inherited properties and keeps the iterator's order, so a comparison with this
	// list also checks declaration order.
	std::vector<std::string> OwnPropertyNames(const UStruct* Struct)
	{
		std::vector<std::string> Names;
		for (TFieldIterator<FProperty> It(Struct, EFieldIteratorFlags::ExcludeSuper); It; ++It)
		{
			Names.push_back(ToUtf8(It->GetName()));
		}
		return Names;
	}

	// Leaves out inherited functions. The names are sorted, so an expected list has to be written
	// in that order and does not depend on how the iterator delivers functions.
	std::vector<std::string> OwnFunctionNames(const UClass* Class)
	{
		std::vector<std::string> Names;
		for (TFieldIterator<UFunction> It(Class, EFieldIteratorFlags::ExcludeSuper); It; ++It)
		{
			Names.push_back(ToUtf8(It->GetName()));
		}
		std::sort(Names.begin(), Names.end());
		return Names;
	}
} // namespace

// Checks the names as a whole first and each row afterwards; the first step finds a property that
// has no row, which the loop alone would miss.
TEST(BaseSpawnTest, PropertiesMatchTheirDeclarations)
{
	const UClass* Class = ABaseSpawn::StaticClass();
	const UObject* Defaults = Class->GetDefaultObject();
	const EPropertyFlags Common = EditAndBlueprint;
	// Rows stand in declaration order because their names are compared as a sequence.
	// SplineMoveData is the one row that adds a flag to the common set, as its struct contains an
	// instanced reference.
	const FPropertyRow Rows[] = {
		{"SpawnContainer", "FGameplayTagContainer", "BaseSpawn", "生成Tag", "事件", Common, "()"},
		{"RoleContainer", "FGameplayTagContainer", "BaseSpawn", "角色Tag", "事件", Common, "()"},
		{"PreviewType", "EPreviewType", "BaseSpawn", "预览的类型", "预览的类型", Common, "E_Preview_StaticMesh"},
		{"PreviewStaticMesh", "UStaticMesh*", "BaseSpawn", "预览的静态网格体", "预览的静态网格体", Common, "None"},
		{"PreviewSkeletalMesh", "USkeletalMesh*", "BaseSpawn", "预览的骨骼网格体", "预览的骨骼网格体", Common, "None"},
		{"PreviewActorClass", "TSubclassOf<AActor>", "BaseSpawn", "预览的Actor类", "预览的Actor类", Common, "None"},
		{"PreviewTransform", "FTransform", "BaseSpawn", "预览的变换", "预览的变换", Common,
			"(Rotation=(X=0.000000,Y=0.000000,Z=0.000000,W=1.000000),Translation=(X=0.000000,Y=0.000000,Z=0.000000),"
			"Scale3D=(X=1.000000,Y=1.000000,Z=1.000000))"},
		{"PreviewIsBeginPlaySpawn", "bool", "BaseSpawn", "是否一开始就生成", "是否一开始就生成", Common, "False"},
		{"Square", "FSquareQueue", "BaseSpawn", "Square", "生成阵列", Common, "()"},
		{"RuntimeStaticMeshActors", "TArray<AStaticMeshActor*>", "BaseSpawn", "静态网格体数组", "运行中的静态网格体数组", Common, "()"},
		{"RuntimeSkeletalMeshActors", "TArray<ASkeletalMeshActor*>", "BaseSpawn", "骨骼网格体数组", "运行中的骨骼网格体数组", Common,
			"()"},
		{"RuntimeActors", "TArray<AActor*>", "BaseSpawn", "Actor类数组", "运行中的Actor数组", Common, "()"},
		{"RuntimeTransforms", "TArray<FTransform>", "BaseSpawn", "初始存储的位置", "初始化存储的位置", Common, "()"},
		{"RoleAnimData", "FRoleAnimData", "BaseSpawn", "角色动画属性", "角色动画数据", Common, "()"},
		{"RoleAttribute", "FRoleAttribute", "BaseSpawn", "角色属性", "角色属性", Common, "()"},
		{"RoleEventCpp", "ERoleEventCpp", "BaseSpawn", "角色事件", "角色事件", Common, "E_RoleEvent_None"},
		{"SplineMoveData", "FRoleEvent_SplineMove", "BaseSpawn", "样条线事件", "样条线移动",
			Common | CPF_ContainsInstancedReference, "()"},
		{"ForwardData", "FRoleEvent_Forward", "BaseSpawn", "单纯往前走", "单纯往前走", Common, "()"},
	};

	std::vector<std::string> ExpectedNames;
	for (const FPropertyRow& Row : Rows)
	{
		ExpectedNames.push_back(Row.Name);
	}
	// A mismatch here does not stop the test, so the rows below still report their own
	// differences.
	EXPECT_EQ(OwnPropertyNames(Class), ExpectedNames);

	for (const FPropertyRow& Row : Rows)
	{
		SCOPED_TRACE(Row.Name);
		// This lookup can also reach inherited properties; the comparison above is what ties the
		// names to this class itself.
		const FProperty* Property = FindFProperty<FProperty>(Class, FName(Row.Name));
		// Ends the whole test, not just this row, because the checks below dereference the
		// pointer.
		ASSERT_NE(Property, nullptr);
		EXPECT_EQ(TypeOf(Property), Row.CppType);
		EXPECT_EQ(ToUtf8(Property->GetMetaData(TEXT("Category"))), Row.Category);
		EXPECT_EQ(ToUtf8(Property->GetDisplayNameText()), Row.DisplayName);
		EXPECT_EQ(ToUtf8(Property->GetToolTipText()), Row.ToolTip);
		// The mask drops flags that do not come from the specifiers, such as CPF_ZeroConstructor.
		// Within the mask the sets must be equal, so an extra CPF_EditConst fails just as a
		// missing CPF_Edit does.
		EXPECT_EQ(FlagsOf(Property) & SpecifierFlagsMask, FlagSet(Row.Flags));
		// The class default object serves as the container, so this compares the value that
		// construction leaves behind.
		EXPECT_EQ(ExportValue(Property, Defaults), Row.Default);
	}
}

TEST(BaseSpawnTest, ClassIsABlueprintableActorHoldingInstancedReferences)
{
	const UClass* Class = ABaseSpawn::StaticClass();
	// Registered names lack the C++ prefix: ABaseSpawn is found as BaseSpawn, and its default
	// object as Default__BaseSpawn.
	EXPECT_EQ(ToUtf8(Class->GetName()), "BaseSpawn");
	EXPECT_EQ(ToUtf8(Class->GetSuperClass()->GetName()), "Actor");
	// With no outer given, the path has to name the package and the object. Comparing pointers
	// proves that the path leads to this very class.
	EXPECT_EQ(FindObject<UClass>(nullptr, TEXT("/Script/VaroSystem.BaseSpawn")), Class);
	EXPECT_EQ(ToUtf8(Class->GetDefaultObject()->GetPathName()), "/Script/VaroSystem.Default__BaseSpawn");
	EXPECT_EQ(ToUtf8(Class->GetMetaData(TEXT("IsBlueprintBase"))), "true");
	EXPECT_EQ(ToUtf8(Class->GetMetaData(TEXT("BlueprintType"))), "true");
	EXPECT_EQ(ToUtf8(Class->GetMetaData(TEXT("IncludePath"))), "Queue/BaseSpawn.h");
	EXPECT_TRUE(VaroTest::HasAnyFlags(Class, CLASS_HasInstancedReference));
	EXPECT_TRUE(VaroTest::HasAllFlags(Class, CLASS_Native | CLASS_RequiredAPI));
	EXPECT_TRUE(VaroTest::HasNoFlags(Class, CLASS_Abstract));
	// Read from the class default object, so it reflects the constructor and needs no world.
	EXPECT_TRUE(GetDefault<ABaseSpawn>()->PrimaryActorTick.bCanEverTick);
}

// Function flags are compared as a complete word, without the mask used for properties, so a
// change to any function flag needs a new number in its row.
TEST(BaseSpawnTest, FunctionsMatchTheirDeclarations)
{
	struct FFunctionRow
	{
		const char* Name;
		uint32 Flags;
		const char* Category;
		const char* DisplayName;
		const char* ToolTip;
		// Stands for the presence of the CallInEditor key; its value is not compared.
		bool bIsCallInEditor;
	};
	const FFunctionRow Rows[] = {
		{"ClearDebugLine", 0x04020401, "Varo", "Debug线条", "清除DebugLine", true},
		{"ClearPreviewActor", 0x0C020C00, "Varo", "清除预览Actor",
			"清除预览Actor,但是不会清除存储起来的位置信息\n--Runtime 存储的生成位置", true},
		{"ClearPreviewTransform", 0x0C020C00, "Varo", "清除预览生成的变换", "清除预览生成的变换", true},
		{"PreviewSpawnLast", 0x08020800, "Varo", "生成之后做什么", "每个模型生成之后要做什么", false},
		{"PreviewSpawnRule", 0x0C020C00, "Varo", "预览生成规则", "预览生成规则", false},
		{"SpawnPreviewActor", 0x0CC20C00, "Varo|Event", "生成预览Actor", "生成预览模型", true},
	};
	// Finds functions that were added without a row, which the loop over the rows cannot notice.
	EXPECT_EQ(OwnFunctionNames(ABaseSpawn::StaticClass()),
		(std::vector<std::string>{"ClearDebugLine", "ClearPreviewActor", "ClearPreviewTransform", "PreviewSpawnLast",
			"PreviewSpawnRule", "SpawnPreviewActor"}));
	for (const FFunctionRow& Row : Rows)
	{
		SCOPED_TRACE(Row.Name);
		const UFunction* Function = ABaseSpawn::StaticClass()->FindFunctionByName(FName(Row.Name));
		ASSERT_NE(Function, nullptr);
		EXPECT_EQ(FlagsOf(Function), FunctionFlags(Row.Flags));
		EXPECT_EQ(ToUtf8(Function->GetMetaData(TEXT("Category"))), Row.Category);
		// Reads the raw key, so the name has to be given in the declaration; a label derived from
		// the function name would not satisfy it.
		EXPECT_EQ(ToUtf8(Function->GetMetaData(TEXT("DisplayName"))), Row.DisplayName);
		EXPECT_EQ(ToUtf8(Function->GetToolTipText()), Row.ToolTip);
		EXPECT_EQ(Function->HasMetaData(TEXT("CallInEditor")), Row.bIsCallInEditor);
	}

	// Parameters keep the names Blueprints store.
	const FProperty* Actor = FindFProperty<FProperty>(ABaseSpawn::StaticClass()->FindFunctionByName("PreviewSpawnLast"), "_actor");
	// A UFunction is a UStruct whose parameters are properties, which is why the property lookup
	// works on it.
	ASSERT_NE(Actor, nullptr);
	EXPECT_EQ(TypeOf(Actor), "AActor*");
	const FProperty* Transform =
		FindFProperty<FProperty>(ABaseSpawn::StaticClass()->FindFunctionByName("SpawnPreviewActor"), "transform");
	ASSERT_NE(Transform, nullptr);
	// A const reference parameter carries CPF_OutParm as well; CPF_ConstParm is what tells it from
	// a real output, so all four flags are required together.
	EXPECT_TRUE(VaroTest::HasAllFlags(Transform, CPF_Parm | CPF_OutParm | CPF_ReferenceParm | CPF_ConstParm));
}

// The subclass may differ from its base in name, texts and config, but must add no reflected
// property or function and change no default.
TEST(SquareSpawnTest, IsABaseSpawnWithItsOwnNameAndConfig)
{
	const UClass* Class = ASquareSpawn::StaticClass();
	EXPECT_EQ(ToUtf8(Class->GetName()), "SquareSpawn");
	EXPECT_EQ(Class->GetSuperClass(), ABaseSpawn::StaticClass());
	EXPECT_EQ(ToUtf8(Class->GetDisplayNameText()), "正方形阵列");
	EXPECT_EQ(ToUtf8(Class->GetToolTipText()), "正方形阵列");
	EXPECT_EQ(ToUtf8(Class->ClassConfigName.ToString()), "Varo");
	EXPECT_TRUE(VaroTest::HasAnyFlags(Class, CLASS_Config));
	EXPECT_TRUE(OwnPropertyNames(Class).empty());
	EXPECT_TRUE(OwnFunctionNames(Class).empty());

	// A new square spawner has exactly the values of a new base spawner.
	const UObject* Square = Class->GetDefaultObject();
	// The two default objects are separate instances, so a value changed in the subclass
	// constructor shows up in the comparison below.
	const UObject* Base = ABaseSpawn::StaticClass()->GetDefaultObject();
	for (TFieldIterator<FProperty> It(ABaseSpawn::StaticClass(), EFieldIteratorFlags::ExcludeSuper); It; ++It)
	{
		SCOPED_TRACE(ToUtf8(It->GetName()));
		// One property can address both objects because ASquareSpawn derives from ABaseSpawn and
		// keeps the base members at the same offsets.
		EXPECT_TRUE(It->Identical(It->ContainerPtrToValuePtr<void>(Square), It->ContainerPtrToValuePtr<void>(Base)));
	}
	// The loop only proves that both classes agree; these literals pin the shared values to zero.
	const FSquareQueue& Zero = GetDefault<ASquareSpawn>()->Square;
	EXPECT_EQ(Zero.SquareX, 0);
	EXPECT_EQ(Zero.SquareY, 0);
	EXPECT_EQ(Zero.SquareXInterval, 0.f);
	EXPECT_EQ(Zero.SquareYInterval, 0.f);
}

TEST(VaroArrowComponentTest, IsASpawnableCustomSceneComponentThatTicks)
{
	const UClass* Class = UVaroArrowComponent::StaticClass();
	EXPECT_EQ(ToUtf8(Class->GetName()), "VaroArrowComponent");
	EXPECT_EQ(ToUtf8(Class->GetSuperClass()->GetName()), "SceneComponent");
	EXPECT_EQ(ToUtf8(Class->GetMetaData(TEXT("ClassGroupNames"))), "Custom");
	EXPECT_TRUE(Class->HasMetaData(TEXT("BlueprintSpawnableComponent")));
	EXPECT_EQ(ToUtf8(Class->GetMetaData(TEXT("HideCategories"))), "Trigger PhysicsVolume") << "inherited from its base";
	EXPECT_EQ(ToUtf8(Class->ClassConfigName.ToString()), "Engine");
	// Equal sizes rule out added data that reflection cannot see, such as a plain C++ member,
	// which the empty property list below would not reveal.
	EXPECT_EQ(Class->GetPropertiesSize(), USceneComponent::StaticClass()->GetPropertiesSize());
	EXPECT_TRUE(OwnPropertyNames(Class).empty());
	EXPECT_TRUE(OwnFunctionNames(Class).empty());
	EXPECT_TRUE(GetDefault<UVaroArrowComponent>()->PrimaryComponentTick.bCanEverTick);
}

// Both functions have to be callable from a graph without a library instance, and their parameter
// names have to stay as listed.
TEST(VaroLibraryTest, FunctionsAreStaticBlueprintCallablesWithWorldContext)
{
	struct FFunctionRow
	{
		const char* Name;
		// Names in iteration order; the return value counts as a property too and comes last as
		// "ReturnValue".
		std::vector<std::string> Parameters;
	};
	const FFunctionRow Rows[] = {
		{"BeginSpawnActor", {"WorldContextObject", "actor", "Transform", "ReturnValue"}},
		{"FinishSpawn", {"actor", "Transform", "ReturnValue"}},
	};
	const UClass* Class = UVaroLibrary::StaticClass();
	EXPECT_EQ(ToUtf8(Class->GetName()), "VaroLibrary");
	EXPECT_FALSE(Class->HasMetaData(TEXT("ToolTip")));
	for (const FFunctionRow& Row : Rows)
	{
		SCOPED_TRACE(Row.Name);
		const UFunction* Function = Class->FindFunctionByName(FName(Row.Name));
		ASSERT_NE(Function, nullptr);
		EXPECT_TRUE(VaroTest::HasAllFlags(Function, FUNC_Static | FUNC_Native | FUNC_Public | FUNC_BlueprintCallable));
		// Not being pure means that the Blueprint node has execution pins, so the graph decides
		// when the call runs.
		EXPECT_TRUE(VaroTest::HasNoFlags(Function, FUNC_BlueprintPure | FUNC_Event));
		EXPECT_EQ(ToUtf8(Function->GetMetaData(TEXT("Category"))), "Varo");
		EXPECT_EQ(ToUtf8(Function->GetMetaData(TEXT("WorldContext"))), "WorldContextObject");
		std::vector<std::string> Parameters;
		for (TFieldIterator<FProperty> It(Function); It; ++It)
		{
			Parameters.push_back(ToUtf8(It->GetName()));
		}
		EXPECT_EQ(Parameters, Row.Parameters);
	}
}
