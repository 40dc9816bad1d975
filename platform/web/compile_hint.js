//# allFunctionsCalledOnLoad
// The line above is for the browser's JavaScript engine and must stay the script's first:
// it has the engine compile every function of the script while the script arrives, off
// the page's main thread, instead of each one on the main thread when the game's start
// first calls it. The start calls a great many of them; compiling the rest costs less.
