#include "CoreMinimal.h"
#include "HAL/PlatformMisc.h"
#include "Modules/ModuleManager.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

#include "GameFramework/Actor.h"

#include "Data/QueueData.h"
#include "Data/RoleData.h"
#include "ReflectionTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

using namespace VaroTest;

namespace
{
	const TCHAR* const ModuleName = TEXT("VaroSystem");

	// Loads the game module through the module manager and unloads it again if this test was the
	// one that loaded it.
	class VaroSystemModuleTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			bWasLoaded = FModuleManager::Get().IsModuleLoaded(ModuleName);
			Module = FModuleManager::Get().LoadModule(ModuleName);
		}

		void TearDown() override
		{
			if (!bWasLoaded && FModuleManager::Get().IsModuleLoaded(ModuleName))
			{
				FModuleManager::Get().UnloadModule(ModuleName);
			}
		}

		IModuleInterface* Module = nullptr;
		bool bWasLoaded = false;
	};
} // namespace

// Loading again hands back the loaded module; its classes resolve by their script paths, as a level
// file names them.
TEST_F(VaroSystemModuleTest, LoadsOnceAndItsClassesResolveByPath)
{
	ASSERT_NE(Module, nullptr);
	EXPECT_EQ(FModuleManager::Get().LoadModule(ModuleName), Module);
	EXPECT_TRUE(FModuleManager::Get().IsModuleLoaded(ModuleName));
	UClass* Spawner = FindObject<UClass>(nullptr, TEXT("/Script/VaroSystem.BaseSpawn"));
	ASSERT_NE(Spawner, nullptr);
	EXPECT_TRUE(Spawner->IsChildOf(AActor::StaticClass()));
	ASSERT_NE(Spawner->GetDefaultObject(), nullptr);
	EXPECT_EQ(Spawner->GetDefaultObject()->GetClass(), Spawner);
}

// The build names the editor target it is built for; that target is one the project declares (a
// Target.cs in Source/ of the project above the tests, of the editor type), so the two builds agree.
TEST_F(VaroSystemModuleTest, ItsEditorTargetIsOneTheProjectDeclares)
{
	std::filesystem::path Project = std::filesystem::current_path();
	while (!std::filesystem::exists(Project / "VaroSystem.uproject") && Project.has_parent_path() && Project.parent_path() != Project)
	{
		Project = Project.parent_path();
	}
	ASSERT_TRUE(std::filesystem::exists(Project / "VaroSystem.uproject")) << "no project above the tests' folder";
	const std::string Target = ToUtf8(FString(FPlatformMisc::GetUBTTargetName()));
	std::ifstream Stream(Project / "Source" / (Target + ".Target.cs"));
	ASSERT_TRUE(static_cast<bool>(Stream)) << "the project declares no target " << Target;
	const std::string Declaration((std::istreambuf_iterator<char>(Stream)), std::istreambuf_iterator<char>());
	EXPECT_NE(Declaration.find("TargetType.Editor"), std::string::npos) << Target << " is not an editor target";
}

// The data types themselves are checked, each under its registered name, by the data tests.
TEST_F(VaroSystemModuleTest, OwnsACompiledInScriptPackage)
{
	ASSERT_NE(Module, nullptr);
	const UPackage* Package = FindObject<UPackage>(nullptr, PackageName);
	ASSERT_NE(Package, nullptr);
	EXPECT_TRUE(Package->HasAnyPackageFlags(PKG_CompiledIn));
	EXPECT_EQ(StaticEnum<EPreviewType>()->GetOuter(), Package);
	EXPECT_EQ(FRoleAnimData::StaticStruct()->GetOuter(), Package);
}
