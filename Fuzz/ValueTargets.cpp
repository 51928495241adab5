/*
 * Builds the table that maps an input's first byte to a property, and the holder that gives a
 * property value memory of its own. GetValueTargets fills the table once, on its first call, from
 * the reflected properties of ABaseSpawn and one hand-made struct property. FPropertyValue then
 * allocates, initialises and destroys a value through the property alone, so it needs no C++ type.
 */
#include "ValueTargets.h"

#include "Data/BuildData.h"
#include "Queue/BaseSpawn.h"
#include "UObject/Class.h"
#include "UObject/UnrealType.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <new>

namespace VaroFuzz
{
	namespace
	{
		// The building data is held by no class property; it stands alone at offset 0.
		const FProperty* GetBuildDataProperty()
		{
			// Static because the target table keeps the raw pointer until the program ends.
			static const std::unique_ptr<FStructProperty> Property = std::make_unique<FStructProperty>(
				FFieldVariant(), FName(TEXT("BuildData")), RF_NoFlags, 0, CPF_Edit, FBuildDataCpp::StaticStruct());
			return Property.get();
		}

		const FProperty* SpawnerProperty(const TCHAR* Name)
		{
			const FProperty* Property = ABaseSpawn::StaticClass()->FindPropertyByName(FName(Name));
			// A name that no longer matches a property stops here instead of leaving null in the
			// table.
			check(Property);
			return Property;
		}
	} // namespace

	const std::vector<FValueTarget>& GetValueTargets()
	{
		// Positions are part of the seed format: Square is entry 11, so its level line seeds start
		// with 0x8B (11 | 0x80). Inserting or reordering entries makes existing seeds name other
		// targets.
		static const std::vector<FValueTarget> Targets = {
			{ TEXT("BuildData"), GetBuildDataProperty(), false },
			{ TEXT("RoleAttribute"), SpawnerProperty(TEXT("RoleAttribute")), true },
			{ TEXT("RoleAnimData"), SpawnerProperty(TEXT("RoleAnimData")), true },
			{ TEXT("PreviewType"), SpawnerProperty(TEXT("PreviewType")), true },
			{ TEXT("RoleEventCpp"), SpawnerProperty(TEXT("RoleEventCpp")), true },
			{ TEXT("RuntimeStaticMeshActors"), SpawnerProperty(TEXT("RuntimeStaticMeshActors")), true },
			{ TEXT("RuntimeTransforms"), SpawnerProperty(TEXT("RuntimeTransforms")), true },
			{ TEXT("PreviewStaticMesh"), SpawnerProperty(TEXT("PreviewStaticMesh")), true },
			{ TEXT("PreviewActorClass"), SpawnerProperty(TEXT("PreviewActorClass")), true },
			{ TEXT("SpawnContainer"), SpawnerProperty(TEXT("SpawnContainer")), true },
			{ TEXT("PreviewTransform"), SpawnerProperty(TEXT("PreviewTransform")), true },
			{ TEXT("Square"), SpawnerProperty(TEXT("Square")), true },
			{ TEXT("SplineMoveData"), SpawnerProperty(TEXT("SplineMoveData")), true },
			{ TEXT("PreviewIsBeginPlaySpawn"), SpawnerProperty(TEXT("PreviewIsBeginPlaySpawn")), true },
		};
		return Targets;
	}

	FPropertyValue::FPropertyValue(const FProperty* InProperty)
		: Property(InProperty)
		, Alignment(std::max<size_t>(alignof(std::max_align_t), size_t(InProperty->GetMinAlignment())))
	{
		Memory = ::operator new(size_t(Property->GetSize()), std::align_val_t(Alignment));
		Property->InitializeValue(Memory);
	}

	FPropertyValue::~FPropertyValue()
	{
		// The value goes before its memory, and the delete must get the same alignment as the new.
		Property->DestroyValue(Memory);
		::operator delete(Memory, std::align_val_t(Alignment));
	}
} // namespace VaroFuzz
