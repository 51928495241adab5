// What the editor-side benchmarks share: the editor started once (the game module, the editor
// module, which loads the property editor, and an editor world) and a clock for manual timing.
#pragma once

#include "CoreMinimal.h"
#include "Engine/World.h"
#include "Modules/ModuleManager.h"
#include "Host/CodeGen.h"
#include "UObject/UObjectGlobals.h"

#include <chrono>

namespace VaroBenchmark
{
	using FClock = std::chrono::steady_clock;

	inline double SecondsSince(FClock::time_point Start)
	{
		return std::chrono::duration<double>(FClock::now() - Start).count();
	}

	inline UWorld* StartEditor()
	{
		static UWorld* World = nullptr;
		if (!World)
		{
			ProcessNewlyLoadedUObjects();
			FModuleManager::Get().LoadModuleChecked(TEXT("VaroSystem"));
			FModuleManager::Get().LoadModuleChecked(TEXT("VaroSystemSlate"));
			World = UWorld::CreateWorld(EWorldType::Editor, false);
		}
		return World;
	}
} // namespace VaroBenchmark
