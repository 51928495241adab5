// Rendering feature levels (the host renders nothing; worlds only carry the value).
#pragma once

namespace ERHIFeatureLevel
{
	enum Type
	{
		ES2_REMOVED,
		ES3_1,
		SM4_REMOVED,
		SM5,
		Num
	};
}
