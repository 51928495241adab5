#pragma once

#include "CoreMinimal.h"
#include "IDetailCustomization.h"
#include "Layout/Visibility.h"

#include "Data/QueueData.h"
#include "Data/RoleEvent.h"
#include "Define/VaroDefine.h"

class IDetailCategoryBuilder;
class IDetailLayoutBuilder;
class IPropertyHandle;

// The Details layout of formation spawners, registered as the class layout of ABaseSpawn (so it
// serves every spawner class): all spawner properties in groups of the category "Varo", the preview
// and role-event rows following their selectors, the Square row following the spawn tags.
class FBaseQueueCppSlate : public IDetailCustomization
{
public:
	static TSharedRef<IDetailCustomization> MakeInstance();

	// IDetailCustomization interface
	using IDetailCustomization::CustomizeDetails;
	virtual void CustomizeDetails(IDetailLayoutBuilder& DetailBuilder) override;
	// End of IDetailCustomization interface

private:
	void CustomizeSpawnSection(IDetailLayoutBuilder& DetailBuilder, IDetailCategoryBuilder& Category);
	void CustomizeRoleSection(IDetailLayoutBuilder& DetailBuilder, IDetailCategoryBuilder& Category);
	void CustomizeRuntimeSection(IDetailLayoutBuilder& DetailBuilder, IDetailCategoryBuilder& Category);

	// Re-evaluates the tag table against the first edited spawner's spawn tags.
	void OnSpawnContainerChanged();
	void OnPreviewTypeChanged();
	void OnRoleEventChanged();

	// The getters read only the cached bytes; the properties are read when they change.
	EVisibility GetPreviewStaticMeshVisibility() const { return VisibleForPreviewType(EPreviewType::E_Preview_StaticMesh); }
	EVisibility GetPreviewSkeletalMeshVisibility() const { return VisibleForPreviewType(EPreviewType::E_Preview_SkeletalMesh); }
	EVisibility GetPreviewActorClassVisibility() const { return VisibleForPreviewType(EPreviewType::E_Preview_ActorClass); }
	EVisibility GetSplineMoveDataVisibility() const { return VisibleForRoleEvent(ERoleEventCpp::E_RoleEvent_SplineMove); }
	EVisibility GetForwardDataVisibility() const { return VisibleForRoleEvent(ERoleEventCpp::E_RoleEvent_Forward); }

	EVisibility VisibleForPreviewType(EPreviewType Type) const
	{
		return CachedPreviewType == static_cast<uint8>(Type) ? EVisibility::Visible : EVisibility::Collapsed;
	}
	EVisibility VisibleForRoleEvent(ERoleEventCpp Event) const
	{
		return CachedRoleEvent == static_cast<uint8>(Event) ? EVisibility::Visible : EVisibility::Collapsed;
	}

	TSharedPtr<IPropertyHandle> SpawnContainerHandle;
	// Gameplay-tag name to the rows that tag reveals.
	TMap<FName, FCacheTagHandle> TagHandleMap;
	// The spawn tags found at the previous evaluation.
	TSet<FName> ActiveSpawnTags;
	TSharedPtr<IPropertyHandle> RoleContainerHandle;
	TSharedPtr<IPropertyHandle> PreviewTypeHandle;
	TSharedPtr<IPropertyHandle> PreviewStaticMeshHandle;
	TSharedPtr<IPropertyHandle> PreviewSkeletalMeshHandle;
	TSharedPtr<IPropertyHandle> PreviewActorClassHandle;
	TSharedPtr<IPropertyHandle> PreviewTransformHandle;
	TSharedPtr<IPropertyHandle> PreviewIsBeginPlaySpawnHandle;
	uint8 CachedPreviewType = 0;
	TSharedPtr<IPropertyHandle> RuntimeStaticMeshActorsHandle;
	TSharedPtr<IPropertyHandle> RuntimeSkeletalMeshActorsHandle;
	TSharedPtr<IPropertyHandle> RuntimeActorsHandle;
	TSharedPtr<IPropertyHandle> RuntimeTransformsHandle;
	TSharedPtr<IPropertyHandle> RoleAnimDataHandle;
	TSharedPtr<IPropertyHandle> RoleAttributeHandle;
	TSharedPtr<IPropertyHandle> RoleEventCppHandle;
	TSharedPtr<IPropertyHandle> SplineMoveDataHandle;
	TSharedPtr<IPropertyHandle> ForwardDataHandle;
	uint8 CachedRoleEvent = 0;
	// The strong reference behind the weak one in the tag table.
	TSharedPtr<IPropertyHandle> SquareHandle;
};
