#pragma once

// Puts the active cell of the song into column B of its row; a failure is reported and the cursor stays.
void VyberSloupecB();
