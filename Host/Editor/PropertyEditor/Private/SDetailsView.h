// SDetailsView: the property editor's Details view. It holds the selection and the layout built for
// it, rebuilds the layout when asked, and carries out the designer's actions on it.
#pragma once

#include "CoreMinimal.h"
#include "Containers/Set.h"
#include "DetailLayoutBuilderImpl.h"
#include "IDetailsView.h"

class FPropertyEditorModule;
class IPropertyUtilities;

class SDetailsView : public IDetailsView
{
public:
	SDetailsView(FPropertyEditorModule& InModule, const FDetailsViewArgs& InArgs);
	~SDetailsView() override;

	// The module is going away: the view keeps its layout but asks the module for nothing more.
	void DetachFromModule();

	// While a change is being told, a refresh waits until it is over.
	void BeginChange();
	void EndChange();

	void NotifyFinishedChangingProperties(const FPropertyChangedEvent& Event);

	bool IsRowExpanded(const FString& Path) const;

	TSharedRef<IPropertyUtilities> GetPropertyUtilities();

	// The current layout (empty before the first selection).
	const TSharedPtr<FDetailLayoutBuilderImpl>& GetLayout() const
	{
		return Layout;
	}

	// IDetailsView
	void SetObjects(const TArray<UObject*>& InObjects, bool bForceRefresh = false, bool bOverrideLock = false) override;
	void SetObjects(const TArray<TWeakObjectPtr<UObject>>& InObjects, bool bForceRefresh = false, bool bOverrideLock = false) override;
	void SetObject(UObject* InObject, bool bForceRefresh = false) override;
	void RemoveInvalidObjects() override;
	const TArray<TWeakObjectPtr<UObject>>& GetSelectedObjects() const override;
	bool HasClassDefaultObject() const override;
	void ForceRefresh() override;
	void ClearSearch() override;
	bool IsLocked() const override;
	FName GetIdentifier() const override;
	void RegisterInstancedCustomPropertyLayout(UStruct* Class, FOnGetDetailCustomizationInstance DetailLayoutDelegate) override;
	void UnregisterInstancedCustomPropertyLayout(UStruct* Class) override;
	void RegisterInstancedCustomPropertyTypeLayout(FName PropertyTypeName,
		FOnGetPropertyTypeCustomizationInstance PropertyTypeLayoutDelegate,
		TSharedPtr<IPropertyTypeIdentifier> Identifier = nullptr) override;
	void UnregisterInstancedCustomPropertyTypeLayout(FName PropertyTypeName, TSharedPtr<IPropertyTypeIdentifier> Identifier = nullptr) override;
	void SetGenericLayoutDetailsDelegate(FOnGetDetailCustomizationInstance OnGetGenericDetails) override;
	void SetIsPropertyEditingEnabledDelegate(FIsPropertyEditingEnabled IsPropertyEditingEnabled) override;
	bool IsPropertyEditingEnabled() const override;
	FOnFinishedChangingProperties& OnFinishedChangingProperties() const override;
	void EvaluateAttributes() override;
	FDetailsViewDrawing Draw() override;
	TSharedPtr<IPropertyHandle> FindRowHandle(const FString& Path, FString* OutError = nullptr) override;
	bool SetRowValue(const FString& Path, const FString& Value, FString* OutError = nullptr, bool* bOutChanged = nullptr) override;
	bool PressButton(const FString& CaptionOrFunctionName, FString* OutError = nullptr) override;
	bool SetRowExpansion(const FString& Path, bool bExpanded, FString* OutError = nullptr) override;

private:
	// Builds the layout again (once more if a layout asked for a refresh while it was built).
	void RebuildLayout();
	void BuildLayout();
	bool ShowsDefaultsOnlyProperties() const;
	// The node at a path, with the reason in OutError when there is none. With bAllowAppend, an index
	// one past an array's end names the element an assignment would append.
	TSharedPtr<FPropertyNode> ResolvePath(const FString& Path, bool bAllowAppend, bool& bOutAppends, FString& OutError);
	// The node of an existing row; null with the reason in OutError (when given) otherwise.
	TSharedPtr<FPropertyNode> ResolveRow(const FString& Path, FString* OutError);

	FPropertyEditorModule* Module;
	FDetailsViewArgs Args;
	TArray<TWeakObjectPtr<UObject>> SelectedObjects;
	FDetailsViewLayouts ViewLayouts;
	TSharedPtr<FDetailLayoutBuilderImpl> Layout;
	TSet<FString> ExpandedPaths;
	FIsPropertyEditingEnabled IsPropertyEditingEnabledDelegate;
	mutable FOnFinishedChangingProperties FinishedChangingPropertiesDelegate;
	TSharedPtr<IPropertyUtilities> Utilities;
	int32 ChangeDepth = 0;
	bool bBuilding = false;
	bool bRefreshPending = false;
};

// Marks a change in progress on a view (none when the view is gone).
class FDetailsViewChangeScope
{
public:
	explicit FDetailsViewChangeScope(SDetailsView* InView);
	~FDetailsViewChangeScope();

	FDetailsViewChangeScope(const FDetailsViewChangeScope&) = delete;
	FDetailsViewChangeScope& operator=(const FDetailsViewChangeScope&) = delete;

private:
	TSharedPtr<SWidget> KeepAlive;
	SDetailsView* View;
};
