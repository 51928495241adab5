// The Details panel of the sample spawner, square spawner and building, drawn as text and JSON and
// compared with the golden files of the form under test (Golden/Full, Golden/Reduced).
// To accept an intended change: VARO_UPDATE_GOLDEN=1 ctest -R VaroSystemSlate (then review the diff).
#include "SlateTestSupport.h"

#include "Data/BuildData.h"
#include "Queue/BaseSpawn.h"
#include "Queue/SquareSpawn.h"

#include "Engine/Level.h"
#include "Engine/World.h"
#include "IDetailsView.h"
#include "UObject/UnrealType.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

using namespace VaroSlateTest;

namespace
{
	const char* const FormFolder = bReducedForm ? "Reduced" : "Full";

	bool ReadFile(const std::string& Path, std::string& OutText)
	{
		std::ifstream Stream(Path, std::ios::binary);
		if (!Stream)
		{
			return false;
		}
		std::ostringstream Text;
		Text << Stream.rdbuf();
		OutText = Text.str();
		return true;
	}

	// The line where two texts first differ, for the failure message.
	std::string FirstDifference(const std::string& Expected, const std::string& Actual)
	{
		std::istringstream ExpectedLines(Expected);
		std::istringstream ActualLines(Actual);
		std::string ExpectedLine;
		std::string ActualLine;
		for (int Line = 1;; ++Line)
		{
			const bool bMoreExpected = static_cast<bool>(std::getline(ExpectedLines, ExpectedLine));
			const bool bMoreActual = static_cast<bool>(std::getline(ActualLines, ActualLine));
			if (!bMoreExpected && !bMoreActual)
			{
				return "same lines";
			}
			if (!bMoreExpected || !bMoreActual || ExpectedLine != ActualLine)
			{
				return "line " + std::to_string(Line) + ": expected '" + (bMoreExpected ? ExpectedLine : "<end>") + "', drawn '"
					+ (bMoreActual ? ActualLine : "<end>") + "'";
			}
		}
	}

	void ExpectMatchesGolden(const std::string& Name, const std::string& Drawn)
	{
		const std::string Relative = std::string("Golden/") + FormFolder + "/" + Name;
		const std::string Path = std::string(VAROTEST_SOURCE_DIR) + "/" + Relative;
		if (const char* Update = std::getenv("VARO_UPDATE_GOLDEN"); Update && *Update && std::string(Update) != "0")
		{
			std::filesystem::create_directories(std::filesystem::path(Path).parent_path());
			std::ofstream Stream(Path, std::ios::binary | std::ios::trunc);
			ASSERT_TRUE(static_cast<bool>(Stream)) << "cannot write " << Relative;
			Stream << Drawn;
			return;
		}
		std::string Golden;
		ASSERT_TRUE(ReadFile(Path, Golden)) << Relative << " is missing. Create it with: VARO_UPDATE_GOLDEN=1 ctest -R VaroSystemSlate";
		EXPECT_TRUE(Golden == Drawn) << Relative << " differs from the drawing (" << FirstDifference(Golden, Drawn) << ").\n"
									 << "If the change is intended, regenerate the golden files with: "
										"VARO_UPDATE_GOLDEN=1 ctest -R VaroSystemSlate\n"
									 << Drawn;
	}

	class FDrawingGoldenTest : public FEditorModuleTest
	{
	protected:
		template <class T>
		T* SpawnNamed(UClass* Class, const TCHAR* Name)
		{
			FActorSpawnParameters Parameters;
			Parameters.Name = Name;
			const FVector Location(1000.f * World->PersistentLevel->Actors.Num(), 0.f, 0.f);
			return Cast<T>(World->SpawnActor(Class, &Location, nullptr, Parameters));
		}

		void ExpectGolden(UObject* Object, const std::string& Name)
		{
			ASSERT_NE(Object, nullptr);
			const FDetailsViewDrawing Drawing = OpenView({Object})->Draw();
			ExpectMatchesGolden(Name + ".txt", ToUtf8(Drawing.ToText()));
			ExpectMatchesGolden(Name + ".all.txt", ToUtf8(Drawing.ToText(true)));
			ExpectMatchesGolden(Name + ".json", ToUtf8(Drawing.ToJson()));
		}
	};
} // namespace

// The demo's spawner: a skeletal-mesh preview of a square formation, a walking role.
TEST_F(FDrawingGoldenTest, SampleSpawner)
{
	ABaseSpawn* Spawner = SpawnNamed<ABaseSpawn>(ABaseSpawn::StaticClass(), TEXT("Spawner"));
	ASSERT_NE(Spawner, nullptr);
	Spawner->PreviewType = EPreviewType::E_Preview_SkeletalMesh;
	Spawner->SpawnContainer.AddTag(Tag(SquareTagName));
	Spawner->Square.SquareX = 10;
	Spawner->Square.SquareY = 10;
	Spawner->RoleEventCpp = ERoleEventCpp::E_RoleEvent_Forward;
	Spawner->RoleAnimData.IsRandomWalkSpeed = true;
	ExpectGolden(Spawner, "Spawner");
}

TEST_F(FDrawingGoldenTest, SampleSquareSpawner)
{
	ExpectGolden(SpawnNamed<ASquareSpawn>(ASquareSpawn::StaticClass(), TEXT("SquareSpawner")), "SquareSpawner");
}

TEST_F(FDrawingGoldenTest, SampleBuilding)
{
	SpawnBuilding()->Destroy();
	AActor* Building = SpawnNamed<AActor>(BuildingClass, TEXT("Building"));
	ASSERT_NE(Building, nullptr);
	FindFProperty<FStructProperty>(BuildingClass, TEXT("BuildData"))->ContainerPtrToValuePtr<FBuildDataCpp>(Building)->BuildType =
		EBuildType::E_Build_Diffusion;
	ExpectGolden(Building, "Building");
}
