// The windows.
