// Panel drawings made by hand for the report tests: the shape IDetailsView::Draw returns, with every
// kind of node and visibility the page must show.
#pragma once

#include "Host/DetailsViewDrawing.h"

inline FDetailNodeDrawing MakePanelRow(const char* Path, const char* DisplayName, EVisibility Visibility, bool bAdvanced = false)
{
	FDetailNodeDrawing Node;
	Node.Kind = EDetailNodeKind::Property;
	Node.Name = Path;
	Node.Path = Path;
	Node.DisplayName = UTF8_TO_TCHAR(DisplayName);
	Node.ToolTip = FString(TEXT("tip of ")) + Path;
	Node.Value = FString(TEXT("value of ")) + Path;
	Node.DisplayValue = FString(TEXT("shown ")) + Path;
	Node.Visibility = Visibility;
	Node.bAdvanced = bAdvanced;
	return Node;
}

// One category "BaseSpawn" ("Base Spawn") with, in order:
//   Visible   PreviewType (a Chinese display name, "<&>" in its tool tip)
//   Hidden    Square
//   Collapsed PreviewStaticMesh
//   Visible   PreviewSkeletalMesh
//   a Visible group "Role" holding RoleAnimData (Visible, with a Visible and a Collapsed member)
//   and RoleAttribute (Hidden)
//   a button ClearPreviewActor "清除预览Actor"
//   advanced: Visible RuntimeTransforms, Collapsed RuntimeActors
// and a category "Hidden Things" whose only row is Collapsed.
inline FDetailsViewDrawing MakeSamplePanel()
{
	FDetailsViewDrawing Panel;
	Panel.Selection.Add(TEXT("Squad"));
	FDetailCategoryDrawing& Category = Panel.Categories.AddDefaulted_GetRef();
	Category.Name = TEXT("BaseSpawn");
	Category.DisplayName = TEXT("Base Spawn");
	FDetailNodeDrawing PreviewType = MakePanelRow("PreviewType", "预览的类型", EVisibility::Visible);
	PreviewType.ToolTip = TEXT("a <b> & \"c\"");
	Category.Rows.Add(PreviewType);
	Category.Rows.Add(MakePanelRow("Square", "Square", EVisibility::Hidden));
	Category.Rows.Add(MakePanelRow("PreviewStaticMesh", "Static Mesh", EVisibility::Collapsed));
	Category.Rows.Add(MakePanelRow("PreviewSkeletalMesh", "Skeletal Mesh", EVisibility::Visible));

	FDetailNodeDrawing Group;
	Group.Kind = EDetailNodeKind::Group;
	Group.Name = TEXT("Role");
	Group.DisplayName = TEXT("Role");
	Group.bExpanded = true;
	FDetailNodeDrawing Anim = MakePanelRow("RoleAnimData", "Role Anim Data", EVisibility::Visible);
	Anim.bExpanded = true;
	Anim.Children.Add(MakePanelRow("RoleAnimData.MaxWalkSpeed", "Max Walk Speed", EVisibility::Visible));
	Anim.Children.Add(MakePanelRow("RoleAnimData.MinWalkSpeed", "Min Walk Speed", EVisibility::Collapsed));
	Group.Children.Add(Anim);
	Group.Children.Add(MakePanelRow("RoleAttribute", "Role Attribute", EVisibility::Hidden));
	Category.Rows.Add(Group);

	FDetailNodeDrawing Button;
	Button.Kind = EDetailNodeKind::Button;
	Button.Name = TEXT("ClearPreviewActor");
	Button.DisplayName = UTF8_TO_TCHAR("清除预览Actor");
	Category.Rows.Add(Button);

	Category.Rows.Add(MakePanelRow("RuntimeTransforms", "Runtime Transforms", EVisibility::Visible, true));
	Category.Rows.Add(MakePanelRow("RuntimeActors", "Runtime Actors", EVisibility::Collapsed, true));

	FDetailCategoryDrawing& Empty = Panel.Categories.AddDefaulted_GetRef();
	Empty.Name = TEXT("HiddenThings");
	Empty.DisplayName = TEXT("Hidden Things");
	Empty.Rows.Add(MakePanelRow("Nothing", "Nothing", EVisibility::Collapsed));
	return Panel;
}
