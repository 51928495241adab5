using UnrealBuildTool;

public class VaroSystemSlate : ModuleRules
{
	public VaroSystemSlate(ReadOnlyTargetRules Target) : base(Target)
	{
		PCHUsage = PCHUsageMode.UseExplicitOrSharedPCHs;

		PublicDependencyModuleNames.AddRange(new string[] { "VaroSystem", "Core", "CoreUObject", "SlateCore", "GameplayTags" });

		PrivateDependencyModuleNames.AddRange(new string[] { "Slate", "PropertyEditor", "UnrealEd", "EditorStyle" });

		// The reduced form registers only the spawner's class layout, which then builds only the
		// "Spawn" group (spawn tags and the square formation); every other row keeps the engine's
		// standard layout.
		bool bBuildReducedForm = false;
		PrivateDefinitions.Add("VAROSYSTEMSLATE_REDUCED=" + (bBuildReducedForm ? "1" : "0"));
	}
}
