#pragma once

// A native interface of every actor component. Nothing here calls through it:
// it exists so that a component's class carries its virtual table, which a
// library that exports a component whole exports as well.
class ENGINE_API IInterface_AssetUserData
{
public:
	virtual ~IInterface_AssetUserData() = default;
};
