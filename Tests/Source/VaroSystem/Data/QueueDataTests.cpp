/*
 * Hand-written tables state how two enums and one struct should look through Unreal reflection,
 * and shared checks from ReflectionTestSupport compare each table with the live StaticEnum or
 * StaticStruct object. An enum row holds the value, the qualified name, the short name and the
 * label, so a change to the declaration shows up as a mismatch.
 */
#include "Data/QueueData.h"

#include "ReflectionTestSupport.h"

#include <gtest/gtest.h>

using namespace VaroTest;

TEST(QueueDataTest, EnumsMatchTheirDeclarations)
{
	// The names repeat the enumerators letter for letter, E_Spawm_Quadr included, so renaming or
	// reordering one means changing its row here.
	const FEnumCase Cases[] = {
		{"EPreviewType", StaticEnum<EPreviewType>(), "//预览的类型",
			{
				{0, "EPreviewType::E_Preview_StaticMesh", "E_Preview_StaticMesh", "静态网格体"},
				{1, "EPreviewType::E_Preview_SkeletalMesh", "E_Preview_SkeletalMesh", "骨骼网格体"},
				{2, "EPreviewType::E_Preview_ActorClass", "E_Preview_ActorClass", "Actor类"},
			}},
		{"ESpawnType", StaticEnum<ESpawnType>(), "生成类型",
			{
				{0, "ESpawnType::E_Spawn_RandomSpawn", "E_Spawn_RandomSpawn", "随机生成"},
				{1, "ESpawnType::E_Spawn_Square", "E_Spawn_Square", "正方形"},
				{2, "ESpawnType::E_Spawm_Quadr", "E_Spawm_Quadr", "四边形"},
				{3, "ESpawnType::E_Spawn_Circular", "E_Spawn_Circular", "圆形"},
				{4, "ESpawnType::E_Spawn_VSharp", "E_Spawn_VSharp", "V字形"},
			}},
	};
	for (const FEnumCase& Case : Cases)
	{
		ExpectEnumMatches(Case);
	}
}

TEST(QueueDataTest, SquareQueueMatchesItsDeclaration)
{
	// Plain data: every field starts at zero, without a constructor of its own.
	ExpectStructMatches({"SquareQueue", FSquareQueue::StaticStruct(), nullptr, false,
		{
			{"SquareX", "int32", "SquareQueue", "X数量", nullptr, EditAndBlueprint, "0"},
			{"SquareXInterval", "float", "SquareQueue", "X间隔", nullptr, EditAndBlueprint, "0.000000"},
			{"SquareY", "int32", "SquareQueue", "Y数量", nullptr, EditAndBlueprint, "0"},
			{"SquareYInterval", "float", "SquareQueue", "Y间隔", nullptr, EditAndBlueprint, "0.000000"},
		}});
}
