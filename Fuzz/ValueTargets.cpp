/*
 * Builds one table of labels and reflected properties on the first call and returns that same
 * table afterwards. The first entry is a struct property made here; the others are looked up by
 * name on ABaseSpawn. An entry's position is what an input's first byte selects: 0x83 without the
 * level line bit is 3, which is PreviewType.
 */
#include "ValueTargets.h"

#include "Data/BuildData.h"
#include "Queue/BaseSpawn.h"
#include "UObject/Class.h"
#include "UObject/UnrealType.h"

#include <memory>

namespace VaroFuzz
{
	namespace
	{
		// The building data is held by no class property; it stands alone at offset 0.
		const FProperty* GetBuildDataProperty()
		{
			// Static because the table holds only a raw pointer to it.
			static const std::unique_ptr<FStructProperty> Property = std::make_unique<FStructProperty>(
				FFieldVariant(), FName(TEXT("BuildData")), RF_NoFlags, 0, CPF_Edit, FBuildDataCpp::StaticStruct());
			return Property.get();
		}

		const FProperty* SpawnerProperty(const TCHAR* Name)
		{
			const FProperty* Property = ABaseSpawn::StaticClass()->FindPropertyByName(FName(Name));
			// A property renamed or removed on the spawner stops here, at set-up, instead of
			// leaving a null in the table.
			check(Property);
			return Property;
		}
	} // namespace

	const std::vector<FValueTarget>& GetValueTargets()
	{
		static const std::vector<FValueTarget> Targets = [] {
			std::vector<FValueTarget> List = { { TEXT("BuildData"), GetBuildDataProperty(), false } };
			for (const TCHAR* Name : { TEXT("RoleAttribute"), TEXT("RoleAnimData"), TEXT("PreviewType"), TEXT("RoleEventCpp"),
					 TEXT("RuntimeStaticMeshActors"), TEXT("RuntimeTransforms"), TEXT("PreviewStaticMesh"), TEXT("PreviewActorClass"),
					 TEXT("SpawnContainer"), TEXT("PreviewTransform"), TEXT("Square"), TEXT("SplineMoveData"),
					 TEXT("PreviewIsBeginPlaySpawn") })
			{
				List.push_back({ Name, SpawnerProperty(Name), true });
			}
			return List;
		}();
		return Targets;
	}
} // namespace VaroFuzz
