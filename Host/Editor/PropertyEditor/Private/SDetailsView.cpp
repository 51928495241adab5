#include "SDetailsView.h"

#include "PropertyEditorModule.h"
#include "UObject/Object.h"

SDetailsView::SDetailsView(FPropertyEditorModule& InModule, const FDetailsViewArgs& InArgs)
	: Module(&InModule)
	, Args(InArgs)
{
	SetWidgetType(TEXT("SDetailsView"));
}

SDetailsView::~SDetailsView() = default;

void SDetailsView::DetachFromModule()
{
	Module = nullptr;
}

void SDetailsView::SetObjects(const TArray<UObject*>& InObjects, bool bForceRefresh, bool bOverrideLock)
{
	(void)bForceRefresh;
	(void)bOverrideLock;
	SelectedObjects.Reset();
	for (UObject* Object : InObjects)
	{
		SelectedObjects.Add(Object);
	}
	ForceRefresh();
}

void SDetailsView::SetObjects(const TArray<TWeakObjectPtr<UObject>>& InObjects, bool bForceRefresh, bool bOverrideLock)
{
	(void)bForceRefresh;
	(void)bOverrideLock;
	SelectedObjects = InObjects;
	ForceRefresh();
}

void SDetailsView::SetObject(UObject* InObject, bool bForceRefresh)
{
	TArray<UObject*> Objects;
	if (InObject)
	{
		Objects.Add(InObject);
	}
	SetObjects(Objects, bForceRefresh);
}

void SDetailsView::RemoveInvalidObjects()
{
}

const TArray<TWeakObjectPtr<UObject>>& SDetailsView::GetSelectedObjects() const
{
	return SelectedObjects;
}

bool SDetailsView::HasClassDefaultObject() const
{
	return false;
}

void SDetailsView::ForceRefresh()
{
}

void SDetailsView::ClearSearch()
{
}

bool SDetailsView::IsLocked() const
{
	return false;
}

FName SDetailsView::GetIdentifier() const
{
	return Args.ViewIdentifier;
}

void SDetailsView::RegisterInstancedCustomPropertyLayout(UStruct* Class, FOnGetDetailCustomizationInstance DetailLayoutDelegate)
{
	(void)Class;
	(void)DetailLayoutDelegate;
}

void SDetailsView::UnregisterInstancedCustomPropertyLayout(UStruct* Class)
{
	(void)Class;
}

void SDetailsView::RegisterInstancedCustomPropertyTypeLayout(FName PropertyTypeName,
	FOnGetPropertyTypeCustomizationInstance PropertyTypeLayoutDelegate, TSharedPtr<IPropertyTypeIdentifier> Identifier)
{
	(void)PropertyTypeName;
	(void)PropertyTypeLayoutDelegate;
	(void)Identifier;
}

void SDetailsView::UnregisterInstancedCustomPropertyTypeLayout(FName PropertyTypeName, TSharedPtr<IPropertyTypeIdentifier> Identifier)
{
	(void)PropertyTypeName;
	(void)Identifier;
}

void SDetailsView::SetGenericLayoutDetailsDelegate(FOnGetDetailCustomizationInstance OnGetGenericDetails)
{
	GenericLayoutDelegate = OnGetGenericDetails;
}

void SDetailsView::SetIsPropertyEditingEnabledDelegate(FIsPropertyEditingEnabled IsPropertyEditingEnabled)
{
	IsPropertyEditingEnabledDelegate = IsPropertyEditingEnabled;
}

bool SDetailsView::IsPropertyEditingEnabled() const
{
	return !IsPropertyEditingEnabledDelegate.IsBound() || IsPropertyEditingEnabledDelegate.Execute();
}

FOnFinishedChangingProperties& SDetailsView::OnFinishedChangingProperties() const
{
	return FinishedChangingPropertiesDelegate;
}

void SDetailsView::EvaluateAttributes()
{
}

FDetailsViewDrawing SDetailsView::Draw()
{
	FDetailsViewDrawing Drawing;
	for (const TWeakObjectPtr<UObject>& Object : SelectedObjects)
	{
		if (UObject* Live = Object.Get())
		{
			Drawing.Selection.Add(Live->GetName());
		}
	}
	return Drawing;
}

TSharedPtr<IPropertyHandle> SDetailsView::FindRowHandle(const FString& Path, FString* OutError)
{
	if (OutError)
	{
		*OutError = FString::Printf(TEXT("no row \"%s\""), *Path);
	}
	return nullptr;
}

bool SDetailsView::SetRowValue(const FString& Path, const FString& Value, FString* OutError)
{
	(void)Value;
	return FindRowHandle(Path, OutError).IsValid();
}

bool SDetailsView::PressButton(const FString& CaptionOrFunctionName, FString* OutError)
{
	if (OutError)
	{
		*OutError = FString::Printf(TEXT("no button \"%s\""), *CaptionOrFunctionName);
	}
	return false;
}

bool SDetailsView::SetRowExpansion(const FString& Path, bool bExpanded, FString* OutError)
{
	(void)bExpanded;
	return FindRowHandle(Path, OutError).IsValid();
}
