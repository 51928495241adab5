/*
 * Checks role data through Unreal reflection in two ways. Tables of expected names, types, labels,
 * flags and defaults go to the shared helpers, which compare them with the live enum and struct
 * objects. The other tests put real FRoleAttribute values through the reflection calls that copy,
 * compare, import and export them, or look members up by name. The tests share no mutable state,
 * so their order does not matter.
 */
#include "Data/RoleData.h"

#include "ReflectionTestSupport.h"

#include <gtest/gtest.h>

using namespace VaroTest;

namespace
{
	// Blueprint read/write, but no row in the Details panel.
	const EPropertyFlags BlueprintOnly = CPF_BlueprintVisible | CPF_NativeAccessSpecifierPublic;
} // namespace

// The numeric values are part of the check, 0 for E_Role_Idle up to 10 for E_Role_5, so inserting
// an enumerator in the middle shifts the later ones and fails here even when no name changed.
TEST(RoleDataTest, RoleStateMatchesItsDeclaration)
{
	ExpectEnumMatches({"ERoleStateCpp", StaticEnum<ERoleStateCpp>(), nullptr,
		{
			{0, "ERoleStateCpp::E_Role_Idle", "E_Role_Idle", "站立"},
			{1, "ERoleStateCpp::E_Role_Walk", "E_Role_Walk", "走"},
			{2, "ERoleStateCpp::E_Role_Run", "E_Role_Run", "跑"},
			{3, "ERoleStateCpp::E_Role_Attack", "E_Role_Attack", "攻击"},
			{4, "ERoleStateCpp::E_Role_Hit", "E_Role_Hit", "受击"},
			{5, "ERoleStateCpp::E_Role_Destroy", "E_Role_Destroy", "死亡"},
			{6, "ERoleStateCpp::E_Role_1", "E_Role_1", "状态1"},
			{7, "ERoleStateCpp::E_Role_2", "E_Role_2", "状态2"},
			{8, "ERoleStateCpp::E_Role_3", "E_Role_3", "状态3"},
			{9, "ERoleStateCpp::E_Role_4", "E_Role_4", "状态4"},
			{10, "ERoleStateCpp::E_Role_5", "E_Role_5", "状态5"},
		}});
}

// Every switch starts false and every speed, the maximum speeds included, starts at 1.
TEST(RoleDataTest, RoleAnimDataMatchesItsDeclaration)
{
	// Rows come in two blocks: eleven switches for a random start position, then eleven groups of
	// three, each a random-speed switch, a speed and a maximum. The numbered animations use digits
	// in the first block (IsRandom1) and words in the second (IsRandomOneSpeed, OneSpeed,
	// MaxOneSpeed).
	ExpectStructMatches({"RoleAnimData", FRoleAnimData::StaticStruct(), nullptr, false,
		{
			{"IsRandomIdle", "bool", "RoleAnimData", "待机动画位置随机", "待机动画位置随机", EditAndBlueprint, "False"},
			{"IsRandomWalk", "bool", "RoleAnimData", "走路动画位置随机", "走路动画开始位置随机", EditAndBlueprint, "False"},
			{"IsRandomRun", "bool", "RoleAnimData", "跑步动画位置随机", "奔跑动画开始位置随机", EditAndBlueprint, "False"},
			{"IsRandomAttack", "bool", "RoleAnimData", "攻击动画位置随机", "攻击动画开始位置随机", EditAndBlueprint, "False"},
			{"IsRandomHit", "bool", "RoleAnimData", "受击动画位置随机", "受击动画开始位置随机", EditAndBlueprint, "False"},
			{"IsRandomDestroy", "bool", "RoleAnimData", "死亡动画位置随机", "死亡动画开始位置随机", EditAndBlueprint, "False"},
			{"IsRandom1", "bool", "RoleAnimData", "动画1位置随机", "动画1开始位置随机", EditAndBlueprint, "False"},
			{"IsRandom2", "bool", "RoleAnimData", "动画2位置随机", "动画2开始位置随机", EditAndBlueprint, "False"},
			{"IsRandom3", "bool", "RoleAnimData", "动画3位置随机", "动画3开始位置随机", EditAndBlueprint, "False"},
			{"IsRandom4", "bool", "RoleAnimData", "动画4位置随机", "动画4开始位置随机", EditAndBlueprint, "False"},
			{"IsRandom5", "bool", "RoleAnimData", "动画5位置随机", "动画5开始位置随机", EditAndBlueprint, "False"},
			{"IsRandomIdleSpeed", "bool", "RoleAnimData", "待机动画随机速度", "待机动画随机速度", EditAndBlueprint, "False"},
			{"IdleSpeed", "float", "RoleAnimData", "待机动画速度", "待机动画速度", EditAndBlueprint, "1.000000"},
			{"MaxIdleSpeed", "float", "RoleAnimData", "待机动画最大速度", "待机动画最大速度", EditAndBlueprint, "1.000000"},
			{"IsRandomWalkSpeed", "bool", "RoleAnimData", "走路动画随机速度", "走路动画随机速度", EditAndBlueprint, "False"},
			{"WalkSpeed", "float", "RoleAnimData", "走路动画速度", "走路动画速度", EditAndBlueprint, "1.000000"},
			{"MaxWalkSpeed", "float", "RoleAnimData", "走路动画最大速度", "最大走路动画速度", EditAndBlueprint, "1.000000"},
			{"IsRandomRunSpeed", "bool", "RoleAnimData", "奔跑动画随机速度", "奔跑动画随机速度", EditAndBlueprint, "False"},
			{"RunSpeed", "float", "RoleAnimData", "奔跑动画速度", "奔跑动画速度", EditAndBlueprint, "1.000000"},
			{"MaxRunSpeed", "float", "RoleAnimData", "最大奔跑动画速度", "最大奔跑动画速度", EditAndBlueprint, "1.000000"},
			{"IsRandomAttackSpeed", "bool", "RoleAnimData", "攻击动画随机速度", "攻击动画随机速度", EditAndBlueprint, "False"},
			{"AttackSpeed", "float", "RoleAnimData", "攻击动画速度", "攻击动画速度", EditAndBlueprint, "1.000000"},
			{"MaxAttackSpeed", "float", "RoleAnimData", "最大动画攻击速度", "最大动画攻击速度", EditAndBlueprint, "1.000000"},
			{"IsRandomHitSpeed", "bool", "RoleAnimData", "受击动画随机速度", "受击动画随机速度", EditAndBlueprint, "False"},
			{"HitSpeed", "float", "RoleAnimData", "受击动画速度", "受击动画速度", EditAndBlueprint, "1.000000"},
			{"MaxHitSpeed", "float", "RoleAnimData", "最大受击动画速度", "最大受击动画速度", EditAndBlueprint, "1.000000"},
			{"IsRandomDestroySpeed", "bool", "RoleAnimData", "死亡动画随机速度", "死亡动画随机速度", EditAndBlueprint, "False"},
			{"DestroySpeed", "float", "RoleAnimData", "死亡动画速度", "死亡动画速度", EditAndBlueprint, "1.000000"},
			{"MaxDestroySpeed", "float", "RoleAnimData", "最大死亡动画速度", "最大死亡动画速度", EditAndBlueprint, "1.000000"},
			{"IsRandomOneSpeed", "bool", "RoleAnimData", "动画1随机速度", "动画1随机速度", EditAndBlueprint, "False"},
			{"OneSpeed", "float", "RoleAnimData", "动画1速度", "动画1速度", EditAndBlueprint, "1.000000"},
			{"MaxOneSpeed", "float", "RoleAnimData", "最大动画1速度", "最大动画1速度", EditAndBlueprint, "1.000000"},
			{"IsRandomTwoSpeed", "bool", "RoleAnimData", "动画2随机速度", "动画2随机速度", EditAndBlueprint, "False"},
			{"TwoSpeed", "float", "RoleAnimData", "动画2速度", "动画2速度", EditAndBlueprint, "1.000000"},
			{"MaxTwoSpeed", "float", "RoleAnimData", "最大动画2速度", "最大动画2速度", EditAndBlueprint, "1.000000"},
			{"IsRandomThreeSpeed", "bool", "RoleAnimData", "动画3随机速度", "动画3随机速度", EditAndBlueprint, "False"},
			{"ThreeSpeed", "float", "RoleAnimData", "动画3速度", "动画3速度", EditAndBlueprint, "1.000000"},
			{"MaxThreeSpeed", "float", "RoleAnimData", "最大动画3速度", "最大动画3速度", EditAndBlueprint, "1.000000"},
			{"IsRandomFourSpeed", "bool", "RoleAnimData", "动画4随机速度", "动画4随机速度", EditAndBlueprint, "False"},
			{"FourSpeed", "float", "RoleAnimData", "动画4速度", "动画4速度", EditAndBlueprint, "1.000000"},
			{"MaxFourSpeed", "float", "RoleAnimData", "最大动画4速度", "最大动画4速度", EditAndBlueprint, "1.000000"},
			{"IsRandomFiveSpeed", "bool", "RoleAnimData", "动画5随机速度", "动画5随机速度", EditAndBlueprint, "False"},
			{"FiveSpeed", "float", "RoleAnimData", "动画5速度", "动画5速度", EditAndBlueprint, "1.000000"},
			{"MaxFiveSpeed", "float", "RoleAnimData", "最大动画5速度", "最大动画5速度", EditAndBlueprint, "1.000000"},
		}});
}

TEST(RoleDataTest, RoleAttributeMatchesItsDeclaration)
{
	// Defaults are written as exported text: the state reads E_Role_Idle without its enum prefix
	// and an empty array reads (). MaxHp is the one row with BlueprintOnly, so Hp can be edited in
	// the Details panel while its maximum cannot.
	ExpectStructMatches({"RoleAttribute", FRoleAttribute::StaticStruct(), "角色属性", false,
		{
			{"RoleStateCpp", "ERoleStateCpp", "RoleAttribute", "角色状态", "角色状态", EditAndBlueprint, "E_Role_Idle"},
			{"EvetnID", "TArray<int32>", "RoleAttribute", "事件ID", "玩家事件", EditAndBlueprint, "()"},
			{"Hp", "int32", "RoleAttribute", "生命值", "生命值", EditAndBlueprint, "0"},
			{"MaxHp", "int32", "RoleAttribute", "最大生命值", "最大生命值", BlueprintOnly, "0"},
		}});
}

// The struct holds an array, so a byte-wise copy would leave two structs on one buffer. The test
// copies through reflection, changes the source's array afterwards and expects the copy to keep
// its old elements.
TEST(RoleDataTest, CopyingAnAttributeCopiesItsEventsDeeply)
{
	const UScriptStruct* Struct = FRoleAttribute::StaticStruct();
	// The const covers the wrapper and not the struct it holds: As returns a writable reference,
	// which is how the source is filled below.
	const FStructValue Source(Struct);
	Source.As<FRoleAttribute>().RoleStateCpp = ERoleStateCpp::E_Role_Attack;
	Source.As<FRoleAttribute>().EvetnID = {4, 7};
	Source.As<FRoleAttribute>().Hp = 30;
	Source.As<FRoleAttribute>().MaxHp = 50;

	const FStructValue Copy(Struct);
	Struct->CopyScriptStruct(Copy.GetMemory(), Source.GetMemory());
	EXPECT_TRUE(Struct->CompareScriptStruct(Copy.GetMemory(), Source.GetMemory(), PPF_None));

	// One edit overwrites an element and the other changes the length. The source becomes {99, 7,
	// 8}; a copy that shared its storage could not still read {4, 7}.
	Source.As<FRoleAttribute>().EvetnID[0] = 99;
	Source.As<FRoleAttribute>().EvetnID.Add(8);
	const FRoleAttribute& Copied = Copy.As<FRoleAttribute>();
	EXPECT_EQ(Copied.RoleStateCpp, ERoleStateCpp::E_Role_Attack);
	// A fatal check, since the next two lines index the array and would go out of bounds on a
	// shorter one.
	ASSERT_EQ(Copied.EvetnID.Num(), 2);
	EXPECT_EQ(Copied.EvetnID[0], 4);
	EXPECT_EQ(Copied.EvetnID[1], 7);
	EXPECT_EQ(Copied.Hp, 30);
	EXPECT_EQ(Copied.MaxHp, 50);
	// Only EvetnID differs by now, so a false result shows that the comparison looks at the
	// array's contents.
	EXPECT_FALSE(Struct->CompareScriptStruct(Copy.GetMemory(), Source.GetMemory(), PPF_None));
}

// Levels store an enum value by enumerator name; both spellings load back to the same value.
TEST(RoleDataTest, RoleStateLoadsFromItsStoredName)
{
	const FProperty* Property = FindFProperty<FProperty>(FRoleAttribute::StaticStruct(), TEXT("RoleStateCpp"));
	ASSERT_NE(Property, nullptr);
	for (const TCHAR* Stored : {TEXT("ERoleStateCpp::E_Role_Attack"), TEXT("E_Role_Attack")})
	{
		SCOPED_TRACE(ToUtf8(FString(Stored)));
		// A fresh value per spelling starts at E_Role_Idle, so an import that did nothing could
		// not pass the E_Role_Attack check by keeping the previous result.
		FRoleAttribute Attribute;
		// ImportText returns the position after the text it consumed, or null when it cannot parse
		// it. ContainerPtrToValuePtr turns the struct's address into the address of the member.
		EXPECT_NE(Property->ImportText(Stored, Property->ContainerPtrToValuePtr<void>(&Attribute), PPF_None, nullptr),
			nullptr);
		EXPECT_EQ(Attribute.RoleStateCpp, ERoleStateCpp::E_Role_Attack);
		EXPECT_EQ(ExportValue(Property, &Attribute), "E_Role_Attack");
	}
}

// The editor module and stored data find these members by name; the names are spelled as declared.
TEST(RoleDataTest, ChildLookupsSucceedOnlyUnderTheDeclaredNames)
{
	const UScriptStruct* Struct = FRoleAttribute::StaticStruct();
	EXPECT_NE(FindFProperty<FProperty>(Struct, TEXT("EvetnID")), nullptr);
	EXPECT_EQ(FindFProperty<FProperty>(Struct, TEXT("EventID")), nullptr);
	EXPECT_NE(FindFProperty<FProperty>(FRoleAnimData::StaticStruct(), TEXT("MaxFiveSpeed")), nullptr);
	EXPECT_EQ(FindFProperty<FProperty>(FRoleAnimData::StaticStruct(), TEXT("MaxSpeed5")), nullptr);
	// Unreal drops the F prefix from a struct's reflected name, so the object is RoleAnimData, as
	// in the table above, and a path with the prefix finds nothing.
	EXPECT_EQ(FindObject<UScriptStruct>(nullptr, TEXT("/Script/VaroSystem.FRoleAnimData")), nullptr);
}
