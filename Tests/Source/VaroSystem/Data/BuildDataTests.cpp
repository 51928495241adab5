/*
 * Checks the reflected shape and default values of the build-data enums and structs, and that
 * their values survive being written as text and read back. Tables of expected names, types,
 * categories and defaults are compared with the reflection data by shared helpers. The transforms
 * and the nested struct have no default text in those tables, so separate tests examine them on
 * live values held in FStructValue. The remaining tests copy a value property by property and look
 * members up by name, which ties the exact spelling of the declared names to these expectations.
 */
#include "Data/BuildData.h"

#include "ReflectionTestSupport.h"

#include <gtest/gtest.h>

using namespace VaroTest;

namespace
{
	constexpr const char* BuildCategory = "VaroData|BuildData";

	void ExpectZeroScaleTransform(const FTransform& Transform)
	{
		// A tolerance of zero asks for exact defaults, so even a tiny deviation fails.
		EXPECT_TRUE(Transform.GetRotation().Equals(FQuat::Identity, 0.0f));
		EXPECT_TRUE(Transform.GetTranslation().Equals(FVector(0.0f, 0.0f, 0.0f), 0.0f));
		EXPECT_TRUE(Transform.GetScale3D().Equals(FVector(0.0f, 0.0f, 0.0f), 0.0f));
	}
} // namespace

TEST(BuildDataTest, EnumsMatchTheirDeclarations)
{
	// Each enumerator is listed with its number, its scoped and short names and its display text.
	// Renumbering or renaming one in the declaration has to be matched here.
	const FEnumCase Cases[] = {
		{"EBuildType", StaticEnum<EBuildType>(), "建筑数据",
			{
				{0, "EBuildType::E_Build_Normal", "E_Build_Normal", "正常"},
				{1, "EBuildType::E_Build_Diffusion", "E_Build_Diffusion", "扩散"},
			}},
		{"EBuildDiffusion", StaticEnum<EBuildDiffusion>(), nullptr,
			{
				{0, "EBuildDiffusion::E_Build_Inward", "E_Build_Inward", "向内"},
				{1, "EBuildDiffusion::E_Build_Outside", "E_Build_Outside", "向外"},
			}},
	};
	for (const FEnumCase& Case : Cases)
	{
		ExpectEnumMatches(Case);
	}
}

// The transforms and the nested struct have tests of their own below.
TEST(BuildDataTest, StructsMatchTheirDeclarations)
{
	// Defaults are given as exported text: 0.1 reads "0.100000", a null curve reads "None" and an
	// enum reads as its enumerator name. Member and struct names must be spelled exactly as
	// declared, since they are compared as reflected.
	const FStructCase Cases[] = {
		{"BuildInfromation_Normal", FBuildInfromation_Normal::StaticStruct(), "建筑Item信息", false,
			{
				{"Delay", "float", BuildCategory, "Delay", nullptr, EditAndBlueprint, "0.100000"},
				{"LocSpeed", "float", BuildCategory, "Loc Speed", nullptr, EditAndBlueprint, "1.000000"},
				{"Rotspeed", "float", BuildCategory, "Rotspeed", nullptr, EditAndBlueprint, "1.000000"},
				{"ScalSpeed", "float", BuildCategory, "Scal Speed", nullptr, EditAndBlueprint, "1.000000"},
				{"IsRandom", "bool", BuildCategory, "Is Random", nullptr, EditAndBlueprint, "False"},
				{"IsAllRandom", "bool", BuildCategory, "Is All Random", nullptr, EditAndBlueprint, "False"},
				{"MaxTransform", "FTransform", BuildCategory, "Max Transform", nullptr, EditAndBlueprint, nullptr},
				{"MinTransform", "FTransform", BuildCategory, "Min Transform", nullptr, EditAndBlueprint, nullptr},
				{"LocVectorCurve", "UCurveVector*", BuildCategory, "Loc Vector Curve", nullptr, EditAndBlueprint, "None"},
				{"RotVectorCurve", "UCurveVector*", BuildCategory, "Rot Vector Curve", nullptr, EditAndBlueprint, "None"},
				{"ScalVectorCurve", "UCurveVector*", BuildCategory, "Scal Vector Curve", nullptr, EditAndBlueprint,
					"None"},
			}},
		{"BuildDataCpp", FBuildDataCpp::StaticStruct(), nullptr, false,
			{
				{"BuildType", "EBuildType", BuildCategory, "Build Type", nullptr, EditAndBlueprint, "E_Build_Normal"},
				{"Diffusion", "EBuildDiffusion", BuildCategory, "Diffusion", nullptr, EditAndBlueprint, "E_Build_Inward"},
				{"BuildNormaData", "FBuildInfromation_Normal", BuildCategory, "Build Norma Data", nullptr,
					EditAndBlueprint, nullptr},
			}},
	};
	for (const FStructCase& Case : Cases)
	{
		ExpectStructMatches(Case);
	}
}

// Both transforms default to a zero scale, not the usual unit scale.
TEST(BuildDataTest, TransformsStartWithoutRotationTranslationOrScale)
{
	const FStructValue Value(FBuildInfromation_Normal::StaticStruct());
	{
		SCOPED_TRACE("MaxTransform");
		// As gives a typed view of the memory that FStructValue set up through the reflected
		// struct, so these are the defaults that reflection produces.
		ExpectZeroScaleTransform(Value.As<FBuildInfromation_Normal>().MaxTransform);
	}
	{
		SCOPED_TRACE("MinTransform");
		ExpectZeroScaleTransform(Value.As<FBuildInfromation_Normal>().MinTransform);
	}
}

TEST(BuildDataTest, NestedNormalDataEqualsAStandaloneOne)
{
	const UScriptStruct* NormalStruct = FBuildInfromation_Normal::StaticStruct();
	const FStructValue BuildData(FBuildDataCpp::StaticStruct());
	const FStructValue Standalone(NormalStruct);
	const FBuildInfromation_Normal& Nested = BuildData.As<FBuildDataCpp>().BuildNormaData;
	// The comparison goes through the reflected properties, so a default that the outer struct
	// changed in its nested member would show here.
	EXPECT_TRUE(NormalStruct->CompareScriptStruct(&Nested, Standalone.GetMemory(), PPF_None));

	// Changing one field from 0.1 to 0.5 must make the values differ, which shows that the
	// comparison above can fail at all.
	Standalone.As<FBuildInfromation_Normal>().Delay = 0.5f;
	EXPECT_FALSE(NormalStruct->CompareScriptStruct(&Nested, Standalone.GetMemory(), PPF_None));
}

// Stored data holds a value property by property, enums by enumerator name; a saved diffusion
// value loads back unchanged.
TEST(BuildDataTest, SavedDiffusionValueLoadsBack)
{
	const UScriptStruct* Struct = FBuildDataCpp::StaticStruct();
	const FStructValue Saved(Struct);
	// Both enums are moved off their default of 0, so a property that was not loaded would leave a
	// visible difference.
	Saved.As<FBuildDataCpp>().BuildType = EBuildType::E_Build_Diffusion;
	Saved.As<FBuildDataCpp>().Diffusion = EBuildDiffusion::E_Build_Outside;

	const FStructValue Loaded(Struct);
	// The walk covers the nested struct as well as the two enums, each as one piece of text.
	for (TFieldIterator<FProperty> It(Struct); It; ++It)
	{
		SCOPED_TRACE(ToUtf8(It->GetName()));
		FString Text;
		It->ExportTextItem(Text, It->ContainerPtrToValuePtr<void>(Saved.GetMemory()), nullptr, nullptr, PPF_None);
		// ImportText returns null when it cannot read the text, and the failure message then shows
		// the text that was refused.
		EXPECT_NE(It->ImportText(*Text, It->ContainerPtrToValuePtr<void>(Loaded.GetMemory()), PPF_None, nullptr), nullptr)
			<< ToUtf8(Text);
	}
	EXPECT_EQ(static_cast<uint8>(Loaded.As<FBuildDataCpp>().BuildType), 1);
	EXPECT_EQ(static_cast<uint8>(Loaded.As<FBuildDataCpp>().Diffusion), 1);
	// Comparing the whole struct also covers the nested data, which the two enum checks above do
	// not look at.
	EXPECT_TRUE(Struct->CompareScriptStruct(Loaded.GetMemory(), Saved.GetMemory(), PPF_None));
}

// The editor module's build-data layout looks these three members up by name.
TEST(BuildDataTest, ChildLookupsSucceedOnlyUnderTheDeclaredNames)
{
	const UScriptStruct* Struct = FBuildDataCpp::StaticStruct();
	for (const TCHAR* Name : {TEXT("BuildType"), TEXT("Diffusion"), TEXT("BuildNormaData")})
	{
		SCOPED_TRACE(ToUtf8(FString(Name)));
		EXPECT_NE(FindFProperty<FProperty>(Struct, Name), nullptr);
	}
	// Close spellings must find nothing: the member is "BuildNormaData" and the struct
	// "BuildInfromation_Normal". Renaming either one would break lookups that use the declared
	// name.
	EXPECT_EQ(FindFProperty<FProperty>(Struct, TEXT("BuildNormalData")), nullptr);
	EXPECT_EQ(FindObject<UScriptStruct>(nullptr, TEXT("/Script/VaroSystem.BuildInformation_Normal")), nullptr);

	// CastField gives null when the property is missing or is not a struct property, so the
	// assertion below covers both cases before its type is read.
	const FStructProperty* Nested = CastField<FStructProperty>(FindFProperty<FProperty>(Struct, TEXT("BuildNormaData")));
	ASSERT_NE(Nested, nullptr);
	EXPECT_EQ(Nested->Struct, FBuildInfromation_Normal::StaticStruct());
}
