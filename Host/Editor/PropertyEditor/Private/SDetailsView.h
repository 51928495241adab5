// SDetailsView: the property editor's Details view.
#pragma once

#include "CoreMinimal.h"
#include "IDetailsView.h"

class FPropertyEditorModule;

class SDetailsView : public IDetailsView
{
public:
	SDetailsView(FPropertyEditorModule& InModule, const FDetailsViewArgs& InArgs);
	~SDetailsView() override;

	// The module is going away: the view keeps its layout but asks the module for nothing more.
	void DetachFromModule();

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
	bool SetRowValue(const FString& Path, const FString& Value, FString* OutError = nullptr) override;
	bool PressButton(const FString& CaptionOrFunctionName, FString* OutError = nullptr) override;
	bool SetRowExpansion(const FString& Path, bool bExpanded, FString* OutError = nullptr) override;

private:
	FPropertyEditorModule* Module;
	FDetailsViewArgs Args;
	TArray<TWeakObjectPtr<UObject>> SelectedObjects;
	FOnGetDetailCustomizationInstance GenericLayoutDelegate;
	FIsPropertyEditingEnabled IsPropertyEditingEnabledDelegate;
	mutable FOnFinishedChangingProperties FinishedChangingPropertiesDelegate;
};
