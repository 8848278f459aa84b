' Drives the menu control the way a script host does: by its ProgID, with
' variables (passed by reference) and literals, by property name. Prints one
' "name=value" line per observation for the e2e test to check.
Option Explicit
On Error Resume Next
Dim menu, caption, style, checked, retour, x, y, number
Set menu = CreateObject("KIVmenuActiveX.KIVmenu")
WScript.Echo "created=" & TypeName(menu)

caption = "Lecture"
style = 0
checked = True
retour = 12
menu.Reset
menu.AddItem "Menu", 1, False, 0
menu.AddItem caption, style, checked, retour
menu.AddItem "Sans image", 0, False, 4, Nothing
menu.AddItem "Avec image", 0, False, 5, menu.CheckPicture
WScript.Echo "additems=" & Err.Number
menu.AddItem "", 2, False, 0

menu.ItemHeight = 20
WScript.Echo "ItemHeight=" & menu.ItemHeight
menu.Largeur = 220
WScript.Echo "Largeur=" & menu.Largeur
menu.BackColor = &H00303030&
WScript.Echo "BackColor=" & Hex(menu.BackColor)
WScript.Echo "ItemBorderColor=" & Hex(menu.ItemBorderColor)
WScript.Echo "Vbar=" & menu.Vbar
WScript.Echo "TransparenceMenu=" & menu.TransparenceMenu
WScript.Echo "Font=" & menu.ItemsFont.Name

menu.TransparenceMenu = 300
number = Err.Number
WScript.Echo "overflow=" & number & " " & Err.Description
Err.Clear
WScript.Echo "stored=" & menu.TransparenceMenu
menu.TransparenceMenu = 220
WScript.Echo "valid=" & Err.Number
Err.Clear

x = 6000
y = 3000
menu.Show x, y
WScript.Echo "show=" & Err.Number & " " & x & " " & y
menu.Show 6000, 3000
WScript.Echo "showliteral=" & Err.Number
Err.Clear
menu.Show "abc", y
WScript.Echo "showbad=" & Err.Number
