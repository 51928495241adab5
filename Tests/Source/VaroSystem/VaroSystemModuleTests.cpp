#include "CoreMinimal.h"
#include "HAL/PlatformMisc.h"
#include "Modules/ModuleManager.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

#include "Data/QueueData.h"
#include "Data/RoleData.h"
#include "ReflectionTestSupport.h"

#include <gtest/gtest.h>

using namespace VaroTest;

namespace
{
	const TCHAR* const ModuleName = TEXT("VaroSystem");

	// Loads the game module through the module manager and unloads it again if this test was the
	// one that loaded it.
	class FVaroSystemModuleTest : public ::testing::Test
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

TEST_F(FVaroSystemModuleTest, LoadsAsTheDefaultGameModule)
{
	ASSERT_NE(Module, nullptr);
	EXPECT_TRUE(FModuleManager::Get().IsModuleLoaded(ModuleName));
	EXPECT_TRUE(Module->IsGameModule());
	EXPECT_TRUE(Module->SupportsDynamicReloading());
	EXPECT_TRUE(Module->SupportsAutomaticShutdown());
}

TEST_F(FVaroSystemModuleTest, RegistersTheEditorTargetName)
{
	ASSERT_NE(Module, nullptr);
	EXPECT_EQ(ToUtf8(FString(FPlatformMisc::GetUBTTargetName())), "VaroSystemEditor");
}

// The data types themselves are checked, each under its registered name, by the data tests.
TEST_F(FVaroSystemModuleTest, OwnsACompiledInScriptPackage)
{
	ASSERT_NE(Module, nullptr);
	const UPackage* Package = FindObject<UPackage>(nullptr, PackageName);
	ASSERT_NE(Package, nullptr);
	EXPECT_TRUE(Package->HasAnyPackageFlags(PKG_CompiledIn));
	EXPECT_EQ(StaticEnum<EPreviewType>()->GetOuter(), Package);
	EXPECT_EQ(FRoleAnimData::StaticStruct()->GetOuter(), Package);
}
