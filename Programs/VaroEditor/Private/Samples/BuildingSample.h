// The sample building Blueprint, BP_Building: a script class of AActor with an editable variable
// BuildData (FBuildDataCpp) in the category "Default", as the Blueprint editor files a new
// variable. No game class holds building data, so this is what a designer places to see the
// building data's Details layout.
#pragma once

#include "CoreMinimal.h"

class UBlueprintGeneratedClass;

// "/Game/Blueprints/BP_Building", placed by the name "BP_Building".
extern const TCHAR* const BuildingSamplePackagePath;

// The script class "/Game/Blueprints/BP_Building.BP_Building_C", made on first use.
UBlueprintGeneratedClass* GetBuildingSampleClass();
