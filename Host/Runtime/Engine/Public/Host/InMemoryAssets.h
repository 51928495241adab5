// Assets made in memory, for tests and sample content: the host loads no asset files.
//
//   UStaticMesh* Cube = CreateInMemoryAsset<UStaticMesh>(TEXT("/Game/Meshes/Cube"));
//   // Cube->GetPathName() == "/Game/Meshes/Cube.Cube"
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"

class UClass;

/**
 * Creates the package PackageName ("/Game/Meshes/Cube") and in it an asset of AssetClass named
 * after the package's last path element ("Cube"), public and standalone like a loaded asset. An
 * asset of that class that already exists there is returned instead; null (with an error) for a
 * package name that is not a long package name or for another class of object under that name.
 */
ENGINE_API UObject* CreateInMemoryAsset(UClass* AssetClass, const TCHAR* PackageName);

template <class T>
T* CreateInMemoryAsset(const TCHAR* PackageName)
{
	return static_cast<T*>(CreateInMemoryAsset(T::StaticClass(), PackageName));
}
