/*
 * Describes the role event enum and its two data structs as tables and has the shared reflection
 * helpers compare them with the live declarations. A last test looks past the table at the spline
 * component property itself, checking its inline-edit metadata and the class it points to.
 */
#include "Data/RoleEvent.h"

#include "ReflectionTestSupport.h"

#include <gtest/gtest.h>

using namespace VaroTest;

namespace
{
	// A component pointer is an instanced reference: edited inline and duplicated with its owner.
	const EPropertyFlags InstancedComponent = EditAndBlueprint | CPF_InstancedReference | CPF_ExportObject;
} // namespace

TEST(RoleEventTest, RoleEventMatchesItsDeclaration)
{
	ExpectEnumMatches({"ERoleEventCpp", StaticEnum<ERoleEventCpp>(), "事件\n//角色事件",
		{
			{0, "ERoleEventCpp::E_RoleEvent_None", "E_RoleEvent_None", "啥都不做"},
			{1, "ERoleEventCpp::E_RoleEvent_SplineMove", "E_RoleEvent_SplineMove", "样条线移动"},
			{2, "ERoleEventCpp::E_RoleEvent_Forward", "E_RoleEvent_Forward", "单纯的往前走"},
		}});
}

TEST(RoleEventTest, EventStructsMatchTheirDeclarations)
{
	// The two structs differ in the fourth column, false for the plain float and true for the one
	// that holds a component pointer.
	const FStructCase Cases[] = {
		{"RoleEvent_Forward", FRoleEvent_Forward::StaticStruct(), "单纯往前走数据", false,
			{
				{"MoveDirection", "float", "RoleEvent_Forward", "Move Direction", "移动距离", EditAndBlueprint,
					"0.000000"},
			}},
		{"RoleEvent_SplineMove", FRoleEvent_SplineMove::StaticStruct(), "样条线移动数据", true,
			{
				{"SplineComponent", "USplineComponent*", "RoleEvent_SplineMove", "Spline Component", "样条组件",
					InstancedComponent, "None"},
				{"SplineMoveSpeed", "float", "RoleEvent_SplineMove", "样条线移动速度", "样条移动速度",
					EditAndBlueprint, "0.000000"},
			}},
	};
	for (const FStructCase& Case : Cases)
	{
		ExpectStructMatches(Case);
	}
}

TEST(RoleEventTest, SplineComponentIsEditedInlineAsASplineComponent)
{
	// CastField gives null both for a missing member and for one that is not an object property,
	// so the single assertion below covers both.
	const FObjectProperty* Property
		= CastField<FObjectProperty>(FindFProperty<FProperty>(FRoleEvent_SplineMove::StaticStruct(), TEXT("SplineComponent")));
	ASSERT_NE(Property, nullptr);
	EXPECT_EQ(ToUtf8(Property->GetMetaData(TEXT("EditInline"))), "true");
	ASSERT_NE(Property->PropertyClass, nullptr);
	EXPECT_EQ(ToUtf8(Property->PropertyClass->GetName()), "SplineComponent");
}
