/*
 * Builds the Details panel layout of formation spawners: CustomizeDetails opens the category
 * "Varo" and hands it to one method per section, each of which looks up its properties by name and
 * adds them as rows in groups. Rows that depend on a choice follow it in two ways. The preview and
 * role-event rows poll getters that compare a cached byte, refreshed when the selector changes,
 * while the Square row is shown or hidden directly through TagHandleMap whenever the spawn tags
 * change. With VAROSYSTEMSLATE_REDUCED set, only the spawn tags and the Square row are laid out.
 */
#include "CustomSlate/BaseQueueSlate.h"

#include "DetailCategoryBuilder.h"
#include "DetailLayoutBuilder.h"
#include "GameplayTagContainer.h"
#include "IDetailGroup.h"
#include "IDetailPropertyRow.h"
#include "PropertyHandle.h"

namespace
{
	// The spawn tag that reveals the square formation's counts and spacings.
	const TCHAR* const SquareSpawnTag = TEXT("Spawn.Type.Square");
} // namespace

TSharedRef<IDetailCustomization> FBaseQueueCppSlate::MakeInstance()
{
	// The instance has to be owned by a shared pointer, because the CreateSP delegates and the
	// visibility attributes bound later hold a weak reference to it.
	return MakeShareable(new FBaseQueueCppSlate());
}

void FBaseQueueCppSlate::CustomizeDetails(IDetailLayoutBuilder& DetailBuilder)
{
	IDetailCategoryBuilder& Category = DetailBuilder.EditCategory("Varo", FText::FromString(TEXT("Varo")), ECategoryPriority::Default);

	// Each section fetches the handles it uses before adding rows, so the order of these calls
	// affects the layout and not which handles are ready.
	CustomizeSpawnSection(DetailBuilder, Category);
#if !VAROSYSTEMSLATE_REDUCED
	CustomizeRoleSection(DetailBuilder, Category);
	CustomizeRuntimeSection(DetailBuilder, Category);
#endif
}

void FBaseQueueCppSlate::CustomizeSpawnSection(IDetailLayoutBuilder& DetailBuilder, IDetailCategoryBuilder& Category)
{
	// Properties are found by name at run time, so renaming one in the spawner class compiles here
	// but no longer finds it; both places have to change together.
	SpawnContainerHandle = DetailBuilder.GetProperty("SpawnContainer");
#if !VAROSYSTEMSLATE_REDUCED
	RoleContainerHandle = DetailBuilder.GetProperty("RoleContainer");
	PreviewStaticMeshHandle = DetailBuilder.GetProperty("PreviewStaticMesh");
	PreviewSkeletalMeshHandle = DetailBuilder.GetProperty("PreviewSkeletalMesh");
	PreviewActorClassHandle = DetailBuilder.GetProperty("PreviewActorClass");
	PreviewTypeHandle = DetailBuilder.GetProperty("PreviewType");
	PreviewTransformHandle = DetailBuilder.GetProperty("PreviewTransform");
	PreviewIsBeginPlaySpawnHandle = DetailBuilder.GetProperty("PreviewIsBeginPlaySpawn");
#endif
	SquareHandle = DetailBuilder.GetProperty("Square");

#if !VAROSYSTEMSLATE_REDUCED
	if (PreviewTypeHandle->IsValidHandle())
	{
		// Read once up front because the delegate fires only on later changes. Without this the
		// cache would stay 0 and the mesh and class rows would follow that value, not the
		// spawner's stored type.
		PreviewTypeHandle->GetValue(CachedPreviewType);
		PreviewTypeHandle->SetOnPropertyValueChanged(FSimpleDelegate::CreateSP(this, &FBaseQueueCppSlate::OnPreviewTypeChanged));
	}
#endif

	IDetailGroup& SpawnGroup = Category.AddGroup("Spawn", FText::FromString(TEXT("Spawn")), false, false);
	SpawnGroup.AddPropertyRow(SpawnContainerHandle.ToSharedRef());
	SpawnContainerHandle->SetOnPropertyValueChanged(FSimpleDelegate::CreateSP(this, &FBaseQueueCppSlate::OnSpawnContainerChanged));

	// The square formation's row is shown only while the spawn tags hold its tag.
	FCacheTagHandle SquareEntry;
	// The table's handle is weak and has to be pinned before use; the SquareHandle member keeps
	// the property handle alive for as long as this layout lives.
	SquareEntry.PropertyHandle = SquareHandle;
	IDetailPropertyRow& SquareRow = SpawnGroup.AddPropertyRow(SquareHandle.ToSharedRef());
	// The row's address is kept so that OnSpawnContainerChanged can reach the row later. The
	// details layout owns the row, so nothing here may delete it.
	SquareEntry.PropertyRows.Add(&SquareRow);
	SquareRow.Visibility(EVisibility::Hidden);
	// Add stores a copy of the entry, so its handle and row have to be filled in before this line.
	// Another tag-driven row needs an entry of its own, keyed by its tag name.
	TagHandleMap.Add(SquareSpawnTag, SquareEntry);

	// Initial evaluation, from the first edited spawner.
	TArray<void*> RawData;
	// Raw access gives one pointer per edited object, and an entry can be null, hence both checks
	// before the cast. The cast is valid only while SpawnContainer is a FGameplayTagContainer.
	SpawnContainerHandle->AccessRawData(RawData);
	if (RawData.Num() > 0 && RawData[0] != nullptr)
	{
		const FGameplayTagContainer& Container = *static_cast<const FGameplayTagContainer*>(RawData[0]);
		for (int32 Index = 0; Index < Container.Num(); ++Index)
		{
			const FGameplayTag Tag = Container.GetByIndex(Index);
			// Case is ignored to agree with the FName keys of TagHandleMap, which also compare
			// without regard to case.
			if (Tag.ToString().Equals(SquareSpawnTag, ESearchCase::IgnoreCase))
			{
				SquareRow.Visibility(EVisibility::Visible);
				if (FCacheTagHandle* Entry = TagHandleMap.Find(Tag.GetTagName()))
				{
					Entry->bTagPresent = true;
				}
				// Recording the tag makes the first change callback treat the row as already
				// shown. Only the Square tag is recorded here, whereas the callback records every
				// tag; the others have no entry in the table, so the difference has no effect.
				ActiveSpawnTags.Add(Tag.GetTagName());
			}
		}
	}

#if !VAROSYSTEMSLATE_REDUCED
	SpawnGroup.AddPropertyRow(RoleContainerHandle.ToSharedRef());
	SpawnGroup.AddPropertyRow(PreviewTypeHandle.ToSharedRef());
	// These three rows are bound to getters, so they switch by themselves once CachedPreviewType
	// changes. At most one of them is visible at a time, since each getter tests for a different
	// preview type.
	SpawnGroup.AddPropertyRow(PreviewStaticMeshHandle.ToSharedRef())
		.Visibility(TAttribute<EVisibility>(this, &FBaseQueueCppSlate::GetPreviewStaticMeshVisibility));
	SpawnGroup.AddPropertyRow(PreviewSkeletalMeshHandle.ToSharedRef())
		.Visibility(TAttribute<EVisibility>(this, &FBaseQueueCppSlate::GetPreviewSkeletalMeshVisibility));
	SpawnGroup.AddPropertyRow(PreviewActorClassHandle.ToSharedRef())
		.Visibility(TAttribute<EVisibility>(this, &FBaseQueueCppSlate::GetPreviewActorClassVisibility));
	SpawnGroup.AddPropertyRow(PreviewTransformHandle.ToSharedRef());

	IDetailGroup& BehaviorGroup = Category.AddGroup("Behavior", FText::FromString(TEXT("Behavior")), false, false);
	BehaviorGroup.AddPropertyRow(PreviewIsBeginPlaySpawnHandle.ToSharedRef());
#endif
}

void FBaseQueueCppSlate::CustomizeRoleSection(IDetailLayoutBuilder& DetailBuilder, IDetailCategoryBuilder& Category)
{
	RoleAnimDataHandle = DetailBuilder.GetProperty("RoleAnimData");
	RoleAttributeHandle = DetailBuilder.GetProperty("RoleAttribute");
	RoleEventCppHandle = DetailBuilder.GetProperty("RoleEventCpp");
	SplineMoveDataHandle = DetailBuilder.GetProperty("SplineMoveData");
	ForwardDataHandle = DetailBuilder.GetProperty("ForwardData");

	if (RoleEventCppHandle->IsValidHandle())
	{
		// As with the preview type, the stored value is cached before the rows exist, so the
		// spline and forward rows start out matching it.
		RoleEventCppHandle->GetValue(CachedRoleEvent);
		RoleEventCppHandle->SetOnPropertyValueChanged(FSimpleDelegate::CreateSP(this, &FBaseQueueCppSlate::OnRoleEventChanged));
	}

	// The first flag puts the group in the category's advanced part and the second leaves it
	// collapsed at first. The Spawn group passes false for both, so it is a normal group that also
	// starts collapsed.
	IDetailGroup& RoleGroup = Category.AddGroup("Role", FText::FromString(TEXT("Role")), true, false);
	RoleGroup.AddPropertyRow(RoleAnimDataHandle.ToSharedRef());
	RoleGroup.AddPropertyRow(RoleAttributeHandle.ToSharedRef());

	IDetailGroup& RoleEventGroup = RoleGroup.AddGroup("RoleEvent", FText::AsCultureInvariant(TEXT("RoleEvent")), false);
	RoleEventGroup.AddPropertyRow(RoleEventCppHandle.ToSharedRef());
	RoleEventGroup.AddPropertyRow(SplineMoveDataHandle.ToSharedRef())
		.Visibility(TAttribute<EVisibility>(this, &FBaseQueueCppSlate::GetSplineMoveDataVisibility));
	RoleEventGroup.AddPropertyRow(ForwardDataHandle.ToSharedRef())
		.Visibility(TAttribute<EVisibility>(this, &FBaseQueueCppSlate::GetForwardDataVisibility));
}

void FBaseQueueCppSlate::CustomizeRuntimeSection(IDetailLayoutBuilder& DetailBuilder, IDetailCategoryBuilder& Category)
{
	RuntimeStaticMeshActorsHandle = DetailBuilder.GetProperty("RuntimeStaticMeshActors");
	RuntimeSkeletalMeshActorsHandle = DetailBuilder.GetProperty("RuntimeSkeletalMeshActors");
	RuntimeActorsHandle = DetailBuilder.GetProperty("RuntimeActors");
	RuntimeTransformsHandle = DetailBuilder.GetProperty("RuntimeTransforms");

	IDetailGroup& RuntimeGroup = Category.AddGroup("RunTime", FText::FromString(TEXT("RunTime")), true, false);
	RuntimeGroup.AddPropertyRow(RuntimeStaticMeshActorsHandle.ToSharedRef());
	RuntimeGroup.AddPropertyRow(RuntimeSkeletalMeshActorsHandle.ToSharedRef());
	RuntimeGroup.AddPropertyRow(RuntimeActorsHandle.ToSharedRef());
	RuntimeGroup.AddPropertyRow(RuntimeTransformsHandle.ToSharedRef());
}

// Works by mark and sweep: clear every mark, mark the entries whose tag is present, then hide the
// rows left unmarked. If the tags go from Square to some other tag, the new tag has no entry and
// is skipped, Square stays unmarked, and its row is hidden.
void FBaseQueueCppSlate::OnSpawnContainerChanged()
{
	for (TPair<FName, FCacheTagHandle>& Pair : TagHandleMap)
	{
		Pair.Value.bTagPresent = false;
	}

	TArray<void*> RawData;
	SpawnContainerHandle->AccessRawData(RawData);
	if (RawData.Num() == 0)
	{
		// No edited object: nothing to show or hide.
		return;
	}

	// Only the first edited spawner's tags decide, for every edited spawner.
	const FGameplayTagContainer* Container = static_cast<const FGameplayTagContainer*>(RawData[0]);
	// With no tags every row in the table is hidden at once, and the active set is emptied so that
	// a tag added later counts as new and shows its rows again.
	if (Container == nullptr || Container->Num() == 0)
	{
		for (TPair<FName, FCacheTagHandle>& Pair : TagHandleMap)
		{
			for (IDetailPropertyRow* Row : Pair.Value.PropertyRows)
			{
				Row->Visibility(EVisibility::Hidden);
			}
		}
		ActiveSpawnTags.Empty();
		return;
	}

	for (int32 Index = 0; Index < Container->Num(); ++Index)
	{
		const FName TagName = Container->GetByIndex(Index).GetTagName();
		FCacheTagHandle* Entry = TagHandleMap.Find(TagName);
		// Most gameplay tags may have nothing to do with the layout; only those with an entry in
		// the table control rows.
		if (Entry == nullptr)
		{
			continue;
		}
		if (ActiveSpawnTags.Contains(TagName))
		{
			// Still there since the previous evaluation: its rows stay as they are.
			Entry->bTagPresent = true;
			continue;
		}
		const TSharedPtr<IPropertyHandle> PropertyHandle = Entry->PropertyHandle.Pin();
		if (!PropertyHandle.IsValid() || !PropertyHandle->IsValidHandle())
		{
			UE_LOG(LogTemp, Warning, TEXT("Handle fuck"));
			continue;
		}
		Entry->bTagPresent = true;
		for (IDetailPropertyRow* Row : Entry->PropertyRows)
		{
			Row->Visibility(EVisibility::Visible);
		}
	}

	// This has to run after the whole container was walked, because an entry is known to be absent
	// only when no tag has marked it.
	for (TPair<FName, FCacheTagHandle>& Pair : TagHandleMap)
	{
		if (!Pair.Value.bTagPresent)
		{
			for (IDetailPropertyRow* Row : Pair.Value.PropertyRows)
			{
				Row->Visibility(EVisibility::Hidden);
			}
		}
	}

	// Replaced only now, since the loop above compares against the previous set. Updating it
	// earlier would make a new tag look old and leave its rows hidden.
	ActiveSpawnTags.Reset();
	for (int32 Index = 0; Index < Container->Num(); ++Index)
	{
		ActiveSpawnTags.Add(Container->GetByIndex(Index).GetTagName());
	}
}

void FBaseQueueCppSlate::OnPreviewTypeChanged()
{
	// The bound getters read this byte at their next evaluation, so no row has to be touched here.
	PreviewTypeHandle->GetValue(CachedPreviewType);
}

void FBaseQueueCppSlate::OnRoleEventChanged()
{
	RoleEventCppHandle->GetValue(CachedRoleEvent);
}
