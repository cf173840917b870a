<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AboutDialog</name>
    <message>
        <source>More Information</source>
        <translation>Plus d'informations</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>À propos...</translation>
    </message>
</context>
<context>
    <name>AcquireProgressUI</name>
    <message>
        <source>To RAM : </source>
        <translation>Vers la RAM : </translation>
    </message>
    <message>
        <source>Record : </source>
        <translation>Enregistrement : </translation>
    </message>
    <message>
        <source>To Disk : </source>
        <translation>Vers le disque : </translation>
    </message>
    <message>
        <source>Converting to TIF : </source>
        <translation>Conversion en TIF : </translation>
    </message>
    <message>
        <source>Total Time : </source>
        <translation>Durée totale : </translation>
    </message>
    <message>
        <source>Delaying : </source>
        <translation>Délai : </translation>
    </message>
    <message>
        <source>Dropped : </source>
        <translation>Abandonnées : </translation>
    </message>
</context>
<context>
    <name>AcquireUI</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Use Fixed Path</source>
        <translation>Chemin fixe</translation>
    </message>
    <message>
        <source>Use Dialog Select Path</source>
        <translation>Choisir par dialogue</translation>
    </message>
    <message>
        <source>Path :</source>
        <translation>Chemin :</translation>
    </message>
    <message>
        <source>  ...  </source>
        <translation>  ...  </translation>
    </message>
    <message>
        <source>File Name :</source>
        <translation>Nom de fichier :</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Total Frame :</source>
        <translation>Nb d'images :</translation>
    </message>
    <message>
        <source>Total Time :</source>
        <translation>Durée totale :</translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Delay Time :</source>
        <translation>Délai :</translation>
    </message>
    <message>
        <source>Save the Adjusted Image</source>
        <translation>Enregistrer l'image ajustée</translation>
    </message>
    <message>
        <source>Image Metadata</source>
        <translation>Métadonnées de l'image</translation>
    </message>
    <message>
        <source>Keep Live Preview</source>
        <translation>Garder l'aperçu</translation>
    </message>
    <message>
        <source>Keep live preview updated while acquiring</source>
        <translation>Continuer à actualiser l'aperçu en direct pendant l'acquisition</translation>
    </message>
    <message>
        <source>Depth Convert</source>
        <translation>Conv. profondeur</translation>
    </message>
    <message>
        <source>9~15bit Convert To 16bit</source>
        <translation>Convertir 9~15 bits en 16 bits</translation>
    </message>
    <message>
        <source>Choose capture path</source>
        <translation>Choisir le chemin de capture</translation>
    </message>
    <message>
        <source>The file name cannot contain any
of the following characters:\/:*?"&lt;&gt;|</source>
        <translation>Le nom de fichier ne peut contenir
aucun des caractères suivants :\/:*?"&lt;&gt;|</translation>
    </message>
</context>
<context>
    <name>AddCustomDyeTypeDialog</name>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Please enter a type Name.</source>
        <translation>Veuillez saisir un nom de type.</translation>
    </message>
    <message>
        <source>Name already exists.</source>
        <translation>Ce nom existe déjà.</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialogue</translation>
    </message>
    <message>
        <source>Dye Type Name : </source>
        <translation>Nom du type de colorant : </translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
</context>
<context>
    <name>AdvancedProcessUI</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Image Stitching</source>
        <translation>Assemblage d'images</translation>
    </message>
    <message>
        <source>Stitching</source>
        <translation>Assemblage</translation>
    </message>
    <message>
        <source>Extend Depth of Field</source>
        <translation>Profondeur de champ étendue</translation>
    </message>
    <message>
        <source>EDF</source>
        <translation>EDF</translation>
    </message>
    <message>
        <source>High-Dynamic Range</source>
        <translation>Grande plage dynamique</translation>
    </message>
    <message>
        <source>HDR</source>
        <translation>HDR</translation>
    </message>
    <message>
        <source>EDF Quality :</source>
        <translation>Qualité EDF :</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Haute</translation>
    </message>
    <message>
        <source>Stereo Low</source>
        <translation>Stéréo basse</translation>
    </message>
    <message>
        <source>Stereo High</source>
        <translation>Stéréo haute</translation>
    </message>
    <message>
        <source>Please select multiple images of the same size and have overlapping fields of view to produce a segmented panorama or high-resolution image.</source>
        <translation>Sélectionnez plusieurs images de même taille dont les champs de vue se chevauchent pour créer un panorama assemblé ou une image haute résolution.</translation>
    </message>
    <message>
        <source>Please select multiple images of the same size but captured at different depth of field to focus stacking.</source>
        <translation>Sélectionnez plusieurs images de même taille prises à différentes profondeurs de mise au point pour l'empilement de mise au point.</translation>
    </message>
    <message>
        <source>Please select multiple images of the same size but captured at different exposures to reconstruct a picture with light and dark details.</source>
        <translation>Sélectionnez plusieurs images de même taille prises avec différentes expositions pour reconstruire une image détaillée dans les hautes lumières et les ombres.</translation>
    </message>
</context>
<context>
    <name>AngleItem</name>
    <message>
        <source>Angle</source>
        <translation>Angle</translation>
    </message>
</context>
<context>
    <name>AutoCountPropertyUI</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>Font Color</source>
        <translation>Couleur de police</translation>
    </message>
    <message>
        <source>Target Color</source>
        <translation>Couleur des objets</translation>
    </message>
    <message>
        <source>Contour Width</source>
        <translation>Épaisseur du contour</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>Précision</translation>
    </message>
</context>
<context>
    <name>AutoCountStatisticsUI</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
</context>
<context>
    <name>AutoCountTableUI</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>AutoCountUI</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Start Counting</source>
        <translation>Compter</translation>
    </message>
    <message>
        <source>Data Table</source>
        <translation>Tableau</translation>
    </message>
</context>
<context>
    <name>AuxiliarySettingUI</name>
    <message>
        <source>Test Image :</source>
        <translation>Image de test :</translation>
    </message>
    <message>
        <source>Work Indicator Light</source>
        <translation>Voyant de fonctionnement</translation>
    </message>
    <message>
        <source>Windows Heating</source>
        <translation>Chauffage de la fenêtre</translation>
    </message>
    <message>
        <source>Test Image Mode Select </source>
        <translation>Mode image de test </translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activé</translation>
    </message>
</context>
<context>
    <name>BatchProcessingUI</name>
    <message>
        <source>Batch Processing</source>
        <translation>Traitement par lots</translation>
    </message>
    <message>
        <source>Extract HVR to TIF</source>
        <translation>Extraire HVR en TIF</translation>
    </message>
    <message>
        <source>Directory :</source>
        <translation>Répertoire :</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Parcourir</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Convertir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Please select directory</source>
        <translation>Veuillez choisir un répertoire</translation>
    </message>
    <message>
        <source>Please select a valid directory</source>
        <translation>Veuillez choisir un répertoire valide</translation>
    </message>
    <message>
        <source>No HVR files found</source>
        <translation>Aucun fichier HVR trouvé</translation>
    </message>
    <message>
        <source>Converting...</source>
        <translation>Conversion...</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Annulation...</translation>
    </message>
    <message>
        <source>Converting %1 (%2 / %3)</source>
        <translation>Conversion de %1 (%2 / %3)</translation>
    </message>
    <message>
        <source>Cancelled. Success: %1, Failed: %2</source>
        <translation>Annulé. Réussis : %1, échoués : %2</translation>
    </message>
    <message>
        <source>Finished. Success: %1, Failed: %2</source>
        <translation>Terminé. Réussis : %1, échoués : %2</translation>
    </message>
</context>
<context>
    <name>BinningManager</name>
    <message>
        <source>Sum</source>
        <translation>Somme</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Moyenne</translation>
    </message>
</context>
<context>
    <name>BinningUI</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>1x1</source>
        <translation>1x1</translation>
    </message>
    <message>
        <source>2x2</source>
        <translation>2x2</translation>
    </message>
    <message>
        <source>3x3</source>
        <translation>3x3</translation>
    </message>
    <message>
        <source>4x4</source>
        <translation>4x4</translation>
    </message>
    <message>
        <source>Horizontal :</source>
        <translation>Horizontal :</translation>
    </message>
    <message>
        <source>Vertical :</source>
        <translation>Vertical :</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Carré</translation>
    </message>
    <message>
        <source>Binning Mode :</source>
        <translation>Mode de binning :</translation>
    </message>
    <message>
        <source>Extended DR</source>
        <translation>PD étendue</translation>
    </message>
    <message>
        <source>When Extended Dynamic Range is enabled,
and if using binning,the bit depth of the 
image will be extended to 32-Bit to provide 
headroom for the summation of the pixels.
32-Bit Mode is enabled. </source>
        <translation>Avec la plage dynamique étendue activée
et le binning, la profondeur de l'image est
portée à 32 bits pour laisser de la marge
à la somme des pixels.
Mode 32 bits activé. </translation>
    </message>
</context>
<context>
    <name>CalibrationTableUI</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Password Setting</source>
        <translation>Définir le mot de passe</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Name :</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>Pixels :</source>
        <translation>Pixels :</translation>
    </message>
    <message>
        <source>Length :</source>
        <translation>Longueur :</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Electric Nose Wheel Config</source>
        <translation>Configuration du revolver motorisé</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Actuel</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Longueur</translation>
    </message>
    <message>
        <source>TotalPixel</source>
        <translation>Pixels totaux</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unité</translation>
    </message>
    <message>
        <source>Unit/Pixel</source>
        <translation>Unité/pixel</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Résolution</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Charger</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Enregistrer sous...</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Étalonnage</translation>
    </message>
    <message>
        <source>Name already exists, please re-fill in a name!</source>
        <translation>Ce nom existe déjà, veuillez en saisir un autre !</translation>
    </message>
    <message>
        <source>Are you sure to delete the calibration?</source>
        <translation>Voulez-vous vraiment supprimer l'étalonnage ?</translation>
    </message>
    <message>
        <source>INI File(*.ini)</source>
        <translation>Fichier INI(*.ini)</translation>
    </message>
    <message>
        <source>Load Calibration Table</source>
        <translation>Charger la table d'étalonnage</translation>
    </message>
    <message>
        <source>Save Calibration Table</source>
        <translation>Enregistrer la table d'étalonnage</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>The file %1 holds no calibration table.</source>
        <translation>Le fichier %1 ne contient aucune table d'étalonnage.</translation>
    </message>
</context>
<context>
    <name>CalibrationUI</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Name :</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Étalonnage</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Tracer</translation>
    </message>
    <message>
        <source>Pixels :</source>
        <translation>Pixels :</translation>
    </message>
    <message>
        <source>Data Table</source>
        <translation>Tableau</translation>
    </message>
    <message>
        <source>Length :</source>
        <translation>Longueur :</translation>
    </message>
    <message>
        <source>100</source>
        <translation>100</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Name already exists, please re-fill in a name!</source>
        <translation>Ce nom existe déjà, veuillez en saisir un autre !</translation>
    </message>
    <message>
        <source>The length or pixels of calibration can't be zero.</source>
        <translation>La longueur ou le nombre de pixels de l'étalonnage ne peut pas être nul.</translation>
    </message>
    <message>
        <source>Apply success!</source>
        <translation>Appliqué avec succès !</translation>
    </message>
</context>
<context>
    <name>CameraAdjustUI</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Hue :</source>
        <translation>Teinte :</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Saturation :</source>
        <translation>Saturation :</translation>
    </message>
    <message>
        <source>Brightness :</source>
        <translation>Luminosité :</translation>
    </message>
    <message>
        <source>Contrast :</source>
        <translation>Contraste :</translation>
    </message>
    <message>
        <source>Gamma :</source>
        <translation>Gamma :</translation>
    </message>
    <message>
        <source>Sharpness :</source>
        <translation>Netteté :</translation>
    </message>
    <message>
        <source>Permeability :</source>
        <translation>Clarté :</translation>
    </message>
    <message>
        <source>Offset :</source>
        <translation>Offset :</translation>
    </message>
    <message>
        <source>Shooting Adjustment</source>
        <translation>Réglage de prise de vue</translation>
    </message>
    <message>
        <source>Image Enhance Save</source>
        <translation>Enregistrer l'image améliorée</translation>
    </message>
    <message>
        <source>Detail Enhance :</source>
        <translation>Renforcement des détails :</translation>
    </message>
    <message>
        <source>0.0</source>
        <translation>0.0</translation>
    </message>
    <message>
        <source>Denoise :</source>
        <translation>Débruitage :</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>Négatif</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>HDR</source>
        <translation>HDR</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
</context>
<context>
    <name>CameraLevelsChart</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Auto Min</source>
        <translation>Min. auto</translation>
    </message>
    <message>
        <source>Range :</source>
        <translation>Plage :</translation>
    </message>
    <message>
        <source>Auto Max</source>
        <translation>Max. auto</translation>
    </message>
    <message>
        <source>RGB</source>
        <translation>RGB</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Count :</source>
        <translation>Nombre :</translation>
    </message>
    <message>
        <source>Min :</source>
        <translation>Min. :</translation>
    </message>
    <message>
        <source>Max :</source>
        <translation>Max. :</translation>
    </message>
    <message>
        <source>Mean :</source>
        <translation>Moyenne :</translation>
    </message>
    <message>
        <source>StdDev :</source>
        <translation>Écart type :</translation>
    </message>
    <message>
        <source>Ignore :</source>
        <translation>Ignorer :</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Logarithm</source>
        <translation>Logarithmique</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Gris</translation>
    </message>
</context>
<context>
    <name>CameraLogManager</name>
    <message>
        <source>save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>DateTime</source>
        <translation>Date et heure</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Change The Red Channel For White Balance</source>
        <translation>Canal rouge de la balance des blancs modifié</translation>
    </message>
    <message>
        <source>Change The Green Channel For White Balance</source>
        <translation>Canal vert de la balance des blancs modifié</translation>
    </message>
    <message>
        <source>Change The Blue Channel For White Balance</source>
        <translation>Canal bleu de la balance des blancs modifié</translation>
    </message>
    <message>
        <source>Set </source>
        <translation>Réglage </translation>
    </message>
    <message>
        <source> To </source>
        <translation> sur </translation>
    </message>
    <message>
        <source>Set Auto Levels Disable</source>
        <translation>Réglage niveaux auto sur Arrêt</translation>
    </message>
    <message>
        <source>Set Auto Left Levels Enable</source>
        <translation>Réglage niveau gauche auto sur Marche</translation>
    </message>
    <message>
        <source>Set Auto Right Levels Enable</source>
        <translation>Réglage niveau droit auto sur Marche</translation>
    </message>
    <message>
        <source>Set Auto Levels Enable</source>
        <translation>Réglage niveaux auto sur Marche</translation>
    </message>
    <message>
        <source> Not Correction</source>
        <translation> sur Aucune correction</translation>
    </message>
    <message>
        <source> Grab Frame,</source>
        <translation> sur Acquisition d'images</translation>
    </message>
    <message>
        <source> Calculate And Correction</source>
        <translation> sur Calcul et correction</translation>
    </message>
    <message>
        <source> Correction</source>
        <translation> sur Correction</translation>
    </message>
    <message>
        <source> Disable</source>
        <translation> sur Arrêt</translation>
    </message>
    <message>
        <source> Enable</source>
        <translation> sur Marche</translation>
    </message>
</context>
<context>
    <name>CameraLogUI</name>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
</context>
<context>
    <name>CameraManager</name>
    <message>
        <source>Focusing</source>
        <translation>Mise au point en cours</translation>
    </message>
    <message>
        <source>Focus completed</source>
        <translation>Mise au point terminée</translation>
    </message>
    <message>
        <source>Defocus</source>
        <translation>Défocalisé</translation>
    </message>
</context>
<context>
    <name>CameraPropertyUI</name>
    <message>
        <source>Water Cooling</source>
        <translation>Refroidissement par eau</translation>
    </message>
    <message>
        <source>Please make sure that water circulator is working normally,otherwise the fan will be reopened to avoid to burn the camera after several minutes.</source>
        <translation>Vérifiez que le circulateur d'eau fonctionne normalement ; sinon, le ventilateur sera remis en marche après quelques minutes pour éviter d'endommager la caméra.</translation>
    </message>
    <message>
        <source>Min:</source>
        <translation>Min. :</translation>
    </message>
    <message>
        <source>Max:</source>
        <translation>Max. :</translation>
    </message>
    <message>
        <source>Increment:</source>
        <translation>Pas :</translation>
    </message>
</context>
<context>
    <name>CameraStainPicker</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
</context>
<context>
    <name>CameraTypeSetDialog</name>
    <message>
        <source>Select Camera Type</source>
        <translation>Choisir le type de caméra</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Valider</translation>
    </message>
</context>
<context>
    <name>CameraUI</name>
    <message>
        <source>Camera</source>
        <translation>Caméra</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Matériel</translation>
    </message>
    <message>
        <source>Acquisition</source>
        <translation>Acquisition</translation>
    </message>
</context>
<context>
    <name>CameraUpdateThread</name>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Image opening failed.</source>
        <translation>Impossible d'ouvrir l'image.</translation>
    </message>
    <message>
        <source>Camera connected successfully and enjoy </source>
        <translation>Caméra connectée avec succès. Bienvenue dans </translation>
    </message>
</context>
<context>
    <name>CapturePreviewUI</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>F10</source>
        <translation>F10</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Capturer</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Direct</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
</context>
<context>
    <name>ClassCountManager</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>Pourcentage</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Classe</translation>
    </message>
</context>
<context>
    <name>ClassCountTableUI</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Total Class :</source>
        <translation>Nombre de classes :</translation>
    </message>
    <message>
        <source>Total Count :</source>
        <translation>Nombre total :</translation>
    </message>
    <message>
        <source>Export to Excel</source>
        <translation>Exporter vers Excel</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>Pourcentage</translation>
    </message>
    <message>
        <source>ClassCount_</source>
        <translation>ComptageClasses_</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>Impossible d'écrire le fichier %1.</translation>
    </message>
</context>
<context>
    <name>ClassCountUI</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Data Table</source>
        <translation>Tableau</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Défaire</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Vider</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Actuel</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>The class name already exists.</source>
        <translation>Ce nom de classe existe déjà.</translation>
    </message>
</context>
<context>
    <name>ConfigDialog</name>
    <message>
        <source>Coordinate Axis(X/Y)</source>
        <translation>Axes de coordonnées(X/Y)</translation>
    </message>
    <message>
        <source>Curve(X/Y)</source>
        <translation>Courbes(X/Y)</translation>
    </message>
    <message>
        <source>Colorimetric Card</source>
        <translation>Nuancier</translation>
    </message>
    <message>
        <source>Shortcut Tool</source>
        <translation>Outils rapides</translation>
    </message>
    <message>
        <source>Status Module</source>
        <translation>Module d'état</translation>
    </message>
    <message>
        <source>Please select application type :</source>
        <translation>Veuillez choisir le type d'application :</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Physics</source>
        <translation>Physique</translation>
    </message>
    <message>
        <source>Please select display mode :</source>
        <translation>Veuillez choisir le mode d'affichage :</translation>
    </message>
    <message>
        <source>GPU</source>
        <translation>GPU</translation>
    </message>
    <message>
        <source>CPU </source>
        <translation>CPU </translation>
    </message>
    <message>
        <source>Visibility Setting</source>
        <translation>Visibilité</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Rétablir les valeurs par défaut</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Preview Window</source>
        <translation>Fenêtre d'aperçu</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>The setting will take effect after restarting application.</source>
        <translation>Le réglage prendra effet après le redémarrage de l'application.</translation>
    </message>
</context>
<context>
    <name>ConversionFormulaConfigDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogue</translation>
    </message>
    <message>
        <source>Conversion Formula :</source>
        <translation>Formule de conversion :</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Conversion Formula Config</source>
        <translation>Configuration de la formule de conversion</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Conversation formula is invalid.</source>
        <translation>La formule de conversion n'est pas valide.</translation>
    </message>
</context>
<context>
    <name>Coordinator</name>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Image is too large to open.</source>
        <translation>L'image est trop grande pour être ouverte.</translation>
    </message>
    <message>
        <source>Insufficient memory to open image.</source>
        <translation>Mémoire insuffisante pour ouvrir l'image.</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Comparer</translation>
    </message>
    <message>
        <source>Image saving failed.</source>
        <translation>Échec de l'enregistrement de l'image.</translation>
    </message>
</context>
<context>
    <name>CoverUI</name>
    <message>
        <source>Mask</source>
        <translation>Masque</translation>
    </message>
    <message>
        <source>Select Mask</source>
        <translation>Choisir le masque</translation>
    </message>
    <message>
        <source>Set Area and Coordinate of Mask</source>
        <translation>Définir la zone et les coordonnées du masque</translation>
    </message>
    <message>
        <source>Width :</source>
        <translation>Largeur :</translation>
    </message>
    <message>
        <source>320</source>
        <translation>320</translation>
    </message>
    <message>
        <source>Height :</source>
        <translation>Hauteur :</translation>
    </message>
    <message>
        <source>StartX :</source>
        <translation>Début X :</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>StartY :</source>
        <translation>Début Y :</translation>
    </message>
    <message>
        <source>Transparency :</source>
        <translation>Transparence :</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CursorUI</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Cursor</source>
        <translation>Curseur</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>Cross Style</source>
        <translation>Style de croix</translation>
    </message>
    <message>
        <source>Solid Line</source>
        <translation>Ligne continue</translation>
    </message>
    <message>
        <source>Dot Line</source>
        <translation>Ligne pointillée</translation>
    </message>
    <message>
        <source>Cross Length</source>
        <translation>Longueur de croix</translation>
    </message>
    <message>
        <source>Pickbox Length</source>
        <translation>Taille de la zone de sélection</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
</context>
<context>
    <name>DarkFieldCorrectDialog</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Dark Field Correction Wizard</source>
        <translation>Assistant de correction du noir</translation>
    </message>
    <message>
        <source>Please make the camera in dark field and choose frames, then click the "Correct" button to enable "Dark Field Correction".</source>
        <translation>Placez la caméra dans l'obscurité, choisissez le nombre d'images puis cliquez sur le bouton « Corriger » pour activer la « Correction du noir ».</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>DeviceDialog</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Périphériques</translation>
    </message>
</context>
<context>
    <name>DisplayModeUI</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>General View</source>
        <translation>Vue générale</translation>
    </message>
    <message>
        <source>Physics View</source>
        <translation>Vue physique</translation>
    </message>
    <message>
        <source>2D With Peak Labels View</source>
        <translation>Vue 2D avec étiquettes de pics</translation>
    </message>
    <message>
        <source>2D View</source>
        <translation>Vue 2D</translation>
    </message>
    <message>
        <source>3D View</source>
        <translation>Vue 3D</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Peak Number :</source>
        <translation>Nombre de pics :</translation>
    </message>
    <message>
        <source>X-Axis Configuration</source>
        <translation>Configuration de l'axe X</translation>
    </message>
    <message>
        <source>Label :</source>
        <translation>Libellé :</translation>
    </message>
    <message>
        <source>Unit :</source>
        <translation>Unité :</translation>
    </message>
    <message>
        <source>Conversion Formula :</source>
        <translation>Formule de conversion :</translation>
    </message>
    <message>
        <source>X=</source>
        <translation>X=</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Pixel Number</source>
        <translation>Numéro de pixel</translation>
    </message>
    <message>
        <source>Wavelength</source>
        <translation>Longueur d'onde</translation>
    </message>
</context>
<context>
    <name>DisplayModeUIManager</name>
    <message>
        <source>Pixel Number</source>
        <translation>Numéro de pixel</translation>
    </message>
    <message>
        <source>Wavelength</source>
        <translation>Longueur d'onde</translation>
    </message>
</context>
<context>
    <name>DrawPropertyUI</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Apply to All</source>
        <translation>Appliquer à tous</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Global</source>
        <translation>Global</translation>
    </message>
    <message>
        <source>Name Prefix</source>
        <translation>Préfixe de nom</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Show Name</source>
        <translation>Afficher le nom</translation>
    </message>
    <message>
        <source>Show Data Type Name</source>
        <translation>Afficher le nom du type de donnée</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>Précision</translation>
    </message>
    <message>
        <source>Graphics</source>
        <translation>Graphiques</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Line Width</source>
        <translation>Épaisseur de ligne</translation>
    </message>
    <message>
        <source>Line Style</source>
        <translation>Style de ligne</translation>
    </message>
    <message>
        <source>Solid Line</source>
        <translation>Ligne continue</translation>
    </message>
    <message>
        <source>Dash Line</source>
        <translation>Ligne tiretée</translation>
    </message>
    <message>
        <source>Dot Line</source>
        <translation>Ligne pointillée</translation>
    </message>
    <message>
        <source>DashDot Line</source>
        <translation>Ligne tiret-point</translation>
    </message>
    <message>
        <source>DashDotDot Line</source>
        <translation>Ligne tiret-point-point</translation>
    </message>
    <message>
        <source>Graphics Color</source>
        <translation>Couleur du graphique</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>Font Color</source>
        <translation>Couleur de police</translation>
    </message>
    <message>
        <source>No Background</source>
        <translation>Sans fond</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Couleur de fond</translation>
    </message>
    <message>
        <source>Link Line</source>
        <translation>Ligne de rappel</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Graphics Name</source>
        <translation>Nom du graphique</translation>
    </message>
    <message>
        <source>No graphics has been selected. The Graphics name can't be edited.</source>
        <translation>Aucun graphique n'est sélectionné. Le nom du graphique ne peut pas être modifié.</translation>
    </message>
</context>
<context>
    <name>EDFUI</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>EDF(Live)</source>
        <translation>EDF (direct)</translation>
    </message>
    <message>
        <source>Quality :</source>
        <translation>Qualité :</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Basse</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Haute</translation>
    </message>
    <message>
        <source>Stereo Low</source>
        <translation>Stéréo basse</translation>
    </message>
    <message>
        <source>Stereo High</source>
        <translation>Stéréo haute</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
</context>
<context>
    <name>EnterPasswordDialog</name>
    <message>
        <source>Please Enter Password :</source>
        <translation>Veuillez saisir le mot de passe :</translation>
    </message>
    <message>
        <source>Password hint :</source>
        <translation>Indice du mot de passe :</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Incorrect password .</source>
        <translation>Mot de passe incorrect.</translation>
    </message>
</context>
<context>
    <name>ExposureControlManager</name>
    <message>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Area </source>
        <translation>Zone </translation>
    </message>
    <message>
        <source>High Dynamic</source>
        <translation>Haute dynamique</translation>
    </message>
    <message>
        <source>High Gain</source>
        <translation>Gain élevé</translation>
    </message>
    <message>
        <source>Low Gain</source>
        <translation>Gain faible</translation>
    </message>
    <message>
        <source>High Gain_HS</source>
        <translation>Gain élevé_HS</translation>
    </message>
    <message>
        <source>Low Gain_HS</source>
        <translation>Gain faible_HS</translation>
    </message>
    <message>
        <source>High Sensitivity</source>
        <translation>Haute sensibilité</translation>
    </message>
    <message>
        <source>High Dynamic_16bit</source>
        <translation>Haute dynamique_16bit</translation>
    </message>
    <message>
        <source>High Gain_12bit</source>
        <translation>Gain élevé_12bit</translation>
    </message>
    <message>
        <source>Low Gain_12bit</source>
        <translation>Gain faible_12bit</translation>
    </message>
    <message>
        <source>High Gain_14bit</source>
        <translation>Gain élevé_14bit</translation>
    </message>
    <message>
        <source>High Speed</source>
        <translation>Grande vitesse</translation>
    </message>
    <message>
        <source>Global Reset</source>
        <translation>Réinitialisation globale</translation>
    </message>
    <message>
        <source>Global Reset(HDR)</source>
        <translation>Réinitialisation globale (HDR)</translation>
    </message>
    <message>
        <source>Global Reset(H.Speed)</source>
        <translation>Réinitialisation globale (rapide)</translation>
    </message>
    <message>
        <source>HDR</source>
        <translation>HDR</translation>
    </message>
    <message>
        <source>HighGain</source>
        <translation>Gain élevé</translation>
    </message>
    <message>
        <source>LowGain</source>
        <translation>Gain faible</translation>
    </message>
    <message>
        <source>Low Noise</source>
        <translation>Faible bruit</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Rolling</source>
        <translation>Rolling</translation>
    </message>
</context>
<context>
    <name>ExposureUI</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Gain Mode :</source>
        <translation>Mode gain :</translation>
    </message>
    <message>
        <source>Mode :</source>
        <translation>Mode :</translation>
    </message>
    <message>
        <source>Gain :</source>
        <translation>Gain :</translation>
    </message>
    <message>
        <source>Exposure Mode :</source>
        <translation>Mode expo. :</translation>
    </message>
    <message>
        <source>AE Once</source>
        <translation>AE unique</translation>
    </message>
    <message>
        <source>Auto Exposure Config</source>
        <translation>Configuration de l'exposition auto</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Target :</source>
        <translation>Cible :</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Exposure Time :</source>
        <translation>Temps expo. :</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>μs</source>
        <translation>μs</translation>
    </message>
    <message>
        <source>Resolution :</source>
        <translation>Résolution :</translation>
    </message>
    <message>
        <source>Depth :</source>
        <translation>Bits :</translation>
    </message>
    <message>
        <source>Frame Rate :</source>
        <translation>Cadence :</translation>
    </message>
    <message>
        <source>fps</source>
        <translation>fps</translation>
    </message>
    <message>
        <source>Shutter :</source>
        <translation>Obturateur :</translation>
    </message>
    <message>
        <source>Parameter max: </source>
        <translation>Maximum du paramètre : </translation>
    </message>
    <message>
        <source>Set Exposure Mode To </source>
        <translation>Réglage du mode d'exposition sur </translation>
    </message>
    <message>
        <source>Set </source>
        <translation>Réglage </translation>
    </message>
    <message>
        <source>Resolution </source>
        <translation>résolution </translation>
    </message>
    <message>
        <source>To </source>
        <translation>sur </translation>
    </message>
</context>
<context>
    <name>ExtendAboutDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogue</translation>
    </message>
    <message>
        <source>Don't show again.</source>
        <translation>Ne plus afficher.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>ExtractManager</name>
    <message>
        <source>The image %1 cannot be read.</source>
        <translation>Impossible de lire l'image %1.</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>Impossible d'écrire le fichier %1.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
</context>
<context>
    <name>FVBUI</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Area Selection</source>
        <translation>Sélection de zone</translation>
    </message>
    <message>
        <source>FVB</source>
        <translation>FVB</translation>
    </message>
    <message>
        <source>Auto FVB</source>
        <translation>FVB auto</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>Top :</source>
        <translation>Haut :</translation>
    </message>
    <message>
        <source>Bottom :</source>
        <translation>Bas :</translation>
    </message>
    <message>
        <source>Speeding up</source>
        <translation>Accélération</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Speeding up needs a band of at least 4 rows.</source>
        <translation>L'accélération nécessite une bande d'au moins 4 lignes.</translation>
    </message>
</context>
<context>
    <name>FileSaveManager</name>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
</context>
<context>
    <name>FileSystemView</name>
    <message>
        <source>Favorites</source>
        <translation>Favoris</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Bureau</translation>
    </message>
    <message>
        <source>This Computer</source>
        <translation>Ce PC</translation>
    </message>
</context>
<context>
    <name>FilmStrip</name>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>File does not exist.</source>
        <translation>Le fichier n'existe pas.</translation>
    </message>
    <message>
        <source>Image open failed.</source>
        <translation>Échec de l'ouverture de l'image.</translation>
    </message>
    <message>
        <source>Are you sure to close all image?</source>
        <translation>Voulez-vous vraiment fermer toutes les images ?</translation>
    </message>
    <message>
        <source>Are you sure to delete?</source>
        <translation>Voulez-vous vraiment supprimer ?</translation>
    </message>
    <message>
        <source>Delete Failed.</source>
        <translation>Échec de la suppression.</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Name :</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>Rename Failed.</source>
        <translation>Échec du renommage.</translation>
    </message>
</context>
<context>
    <name>FilmStripMenu</name>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Tout désélectionner</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Close </source>
        <translation>Fermer </translation>
    </message>
    <message>
        <source>Close All</source>
        <translation>Tout fermer</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Comparer</translation>
    </message>
    <message>
        <source>Save Compare</source>
        <translation>Enregistrer la comparaison</translation>
    </message>
    <message>
        <source>Extract to HVR</source>
        <translation>Extraire en HVR</translation>
    </message>
    <message>
        <source>Extract to TIF</source>
        <translation>Extraire en TIF</translation>
    </message>
    <message>
        <source>Image Info</source>
        <translation>Infos image</translation>
    </message>
</context>
<context>
    <name>FlatFieldCorrectDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogue</translation>
    </message>
    <message>
        <source>Flat Field Wizard</source>
        <translation>Assistant de champ plat</translation>
    </message>
    <message>
        <source>Please make background area blank, then click next button.</source>
        <translation>Dégagez la zone de fond, puis cliquez sur le bouton « Suivant ».</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>The camera did not finish the flat field calibration in time. Please try again.</source>
        <translation>La caméra n'a pas terminé à temps l'étalonnage du champ plat. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Please change background and click OK button to finish the flat fielding.</source>
        <translation>Changez le fond et cliquez sur le bouton « OK » pour terminer la correction du champ plat.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>FocusUI</name>
    <message>
        <source>Auto Focus</source>
        <translation>Mise au point auto</translation>
    </message>
    <message>
        <source>Continuous Focusing</source>
        <translation>Mise au point continue</translation>
    </message>
    <message>
        <source>One-Shot AF</source>
        <translation>AF ponctuel</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Focus Position :</source>
        <translation>Position de mise au point :</translation>
    </message>
    <message>
        <source>22.8</source>
        <translation>22.8</translation>
    </message>
    <message>
        <source>-2.4</source>
        <translation>-2.4</translation>
    </message>
    <message>
        <source>C-Mount</source>
        <translation>Monture C</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Whether to save current measurements?</source>
        <translation>Enregistrer les mesures actuelles ?</translation>
    </message>
    <message>
        <source>Delete all measurement data!</source>
        <translation>Toutes les données de mesure vont être supprimées !</translation>
    </message>
</context>
<context>
    <name>FrameProcessUI</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Frame Integral/3D Denoise</source>
        <translation>Intégration d'images/Débruitage 3D</translation>
    </message>
    <message>
        <source>Mode :</source>
        <translation>Mode :</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Frames :</source>
        <translation>Images :</translation>
    </message>
    <message>
        <source>Time :</source>
        <translation>Durée :</translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Frame Integral</source>
        <translation>Intégration d'images</translation>
    </message>
    <message>
        <source>3D Denoise</source>
        <translation>Débruitage 3D</translation>
    </message>
</context>
<context>
    <name>FrameSaveManager</name>
    <message>
        <source>Image Saving</source>
        <translation>Enregistrement d'image</translation>
    </message>
    <message>
        <source>There is not enough memory to save image!</source>
        <translation>Mémoire insuffisante pour enregistrer l'image !</translation>
    </message>
    <message>
        <source>Could not write "%1"; the capture has stopped.</source>
        <translation>Impossible d'écrire « %1 » ; la capture est arrêtée.</translation>
    </message>
    <message>
        <source>Disk space not enough.</source>
        <translation>Espace disque insuffisant.</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Record failed. Set append record mode error.</source>
        <translation>Échec de l'enregistrement. Impossible de définir le mode ajout.</translation>
    </message>
    <message>
        <source>Record failed. Create file error, the frame size is too large.</source>
        <translation>Échec de l'enregistrement. Impossible de créer le fichier : la taille d'image est trop grande.</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Conseil</translation>
    </message>
    <message>
        <source>Save failed. Please set the total time to be greater than the exposure time.</source>
        <translation>Échec de l'enregistrement. La durée totale doit être supérieure au temps d'exposition.</translation>
    </message>
    <message>
        <source>Acquisition finished.</source>
        <translation>Acquisition terminée.</translation>
    </message>
    <message>
        <source>Frames not written: %1</source>
        <translation>Images non écrites : %1</translation>
    </message>
    <message>
        <source>Frames dropped, the write buffer was full: %1</source>
        <translation>Images abandonnées, tampon d'écriture plein : %1</translation>
    </message>
    <message>
        <source>The image %1 cannot be read.</source>
        <translation>Impossible de lire l'image %1.</translation>
    </message>
    <message>
        <source>The video "%1" plays at %2 frames a second; its frames came at %3.</source>
        <translation>La vidéo « %1 » est lue à %2 images par seconde ; ses images sont arrivées à %3.</translation>
    </message>
    <message>
        <source>Frames skipped, the save had no room for them: %1</source>
        <translation>Images sautées, l'enregistrement n'avait pas de place pour elles : %1</translation>
    </message>
    <message>
        <source>%1 frames skipped: the save could not keep up with the camera.</source>
        <translation>%1 images sautées : l'enregistrement n'a pas pu suivre la caméra.</translation>
    </message>
    <message>
        <source>Only %1 of the %2 frames asked for are taken: no more fit into the free memory.</source>
        <translation>Seules %1 des %2 images demandées sont prises : la mémoire libre n'en contient pas davantage.</translation>
    </message>
    <message>
        <source>Only %1 of the %2 frames asked for are taken: no more fit onto the save disk.</source>
        <translation>Seules %1 des %2 images demandées sont prises : le disque d'enregistrement n'en contient pas davantage.</translation>
    </message>
    <message>
        <source>Frames kept in "%1": %2</source>
        <translation>Images conservées dans « %1 » : %2</translation>
    </message>
    <message>
        <source>The incomplete video "%1" was removed.</source>
        <translation>La vidéo incomplète « %1 » a été supprimée.</translation>
    </message>
    <message>
        <source>The camera was disconnected; the capture has stopped.</source>
        <translation>La caméra a été déconnectée ; la capture est arrêtée.</translation>
    </message>
    <message>
        <source>Frames taken: %1</source>
        <translation>Images prises : %1</translation>
    </message>
    <message>
        <source>Disk space not enough; the capture has stopped.</source>
        <translation>Espace disque insuffisant ; la capture est arrêtée.</translation>
    </message>
    <message>
        <source>The camera does not offer saving "%1"; the capture has stopped.</source>
        <translation>La caméra ne permet pas d'enregistrer « %1 » ; la capture est arrêtée.</translation>
    </message>
    <message>
        <source>Record failed. The camera does not offer recording.</source>
        <translation>Échec de l'enregistrement. La caméra ne permet pas l'enregistrement vidéo.</translation>
    </message>
    <message>
        <source>The camera was disconnected; the capture has not started.</source>
        <translation>La caméra a été déconnectée ; la capture n'a pas démarré.</translation>
    </message>
</context>
<context>
    <name>GPUDrawFrame</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
</context>
<context>
    <name>GaugeDesk</name>
    <message>
        <source>Background</source>
        <translation>Arrière-plan</translation>
    </message>
    <message>
        <source>The annotation file cannot be read.</source>
        <translation>Le fichier d'annotations est illisible.</translation>
    </message>
    <message>
        <source>The file is not a valid annotation file (layer count).</source>
        <translation>Ce fichier n'est pas un fichier d'annotations valide (nombre de calques).</translation>
    </message>
    <message>
        <source>The annotation file is damaged (layer %1).</source>
        <translation>Le fichier d'annotations est endommagé (calque %1).</translation>
    </message>
    <message>
        <source>The annotation file is damaged (layer %1, graphic %2).</source>
        <translation>Le fichier d'annotations est endommagé (calque %1, graphique %2).</translation>
    </message>
    <message>
        <source>The annotation file is damaged: %1.</source>
        <translation>Le fichier d'annotations est endommagé : %1.</translation>
    </message>
    <message>
        <source>Graphic %1 of layer "%2" skipped: no measuring tool of type %3 is loaded.</source>
        <translation>Graphique %1 du calque « %2 » ignoré : aucun outil de mesure de type %3 n'est chargé.</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Calque</translation>
    </message>
    <message>
        <source>Enter Password</source>
        <translation>Saisir le mot de passe</translation>
    </message>
</context>
<context>
    <name>GenICamExUI</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Operation Mode :</source>
        <translation>Mode de fonctionnement :</translation>
    </message>
    <message>
        <source>AcquisitionLineRate :</source>
        <translation>Fréquence de ligne :</translation>
    </message>
    <message>
        <source>Exposure Time :</source>
        <translation>Temps d'exposition :</translation>
    </message>
    <message>
        <source>TDI Stages P1 :</source>
        <translation>Étages TDI P1 :</translation>
    </message>
    <message>
        <source>Scan Direction :</source>
        <translation>Sens de balayage :</translation>
    </message>
    <message>
        <source>Pixel Format :</source>
        <translation>Format de pixel :</translation>
    </message>
    <message>
        <source>Trigger Mode :</source>
        <translation>Mode de déclenchement :</translation>
    </message>
    <message>
        <source>AnalogGain :</source>
        <translation>Gain analogique :</translation>
    </message>
    <message>
        <source>DigitalGain :</source>
        <translation>Gain numérique :</translation>
    </message>
    <message>
        <source>Advanced Setting</source>
        <translation>Paramètres avancés</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activé</translation>
    </message>
</context>
<context>
    <name>GenIDeviceCore</name>
    <message>
        <source>Set %1 To %2</source>
        <translation>Réglage %1 sur %2</translation>
    </message>
    <message>
        <source>Set %1 To Enable</source>
        <translation>Réglage %1 sur Marche</translation>
    </message>
    <message>
        <source>Set %1 To Disable</source>
        <translation>Réglage %1 sur Arrêt</translation>
    </message>
    <message>
        <source>Set %1 Successfully</source>
        <translation>%1 exécuté avec succès</translation>
    </message>
    <message>
        <source>Set %1</source>
        <translation>Réglage %1</translation>
    </message>
</context>
<context>
    <name>GraphicsDataUI</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Real-time Save</source>
        <translation>Enregistrement en temps réel</translation>
    </message>
    <message>
        <source>Export to Excel</source>
        <translation>Exporter vers Excel</translation>
    </message>
    <message>
        <source>Export to TXT</source>
        <translation>Exporter en TXT</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Measurement_Data_</source>
        <translation>Données_mesure_</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>Impossible d'écrire le fichier %1.</translation>
    </message>
    <message>
        <source>Can't open file for writting!</source>
        <translation>Impossible d'ouvrir le fichier en écriture !</translation>
    </message>
</context>
<context>
    <name>GridUI</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Show Grid</source>
        <translation>Afficher la grille</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Grille</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Line Number</source>
        <translation>Nombre de lignes</translation>
    </message>
    <message>
        <source>Line Interval</source>
        <translation>Espacement des lignes</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Colonne</translation>
    </message>
    <message>
        <source>Line Width</source>
        <translation>Épaisseur de ligne</translation>
    </message>
    <message>
        <source>Line Style</source>
        <translation>Style de ligne</translation>
    </message>
    <message>
        <source>Solid Line</source>
        <translation>Ligne continue</translation>
    </message>
    <message>
        <source>Dash Line</source>
        <translation>Ligne tiretée</translation>
    </message>
    <message>
        <source>Dot Line</source>
        <translation>Ligne pointillée</translation>
    </message>
    <message>
        <source>DashDot Line</source>
        <translation>Ligne tiret-point</translation>
    </message>
    <message>
        <source>DashDotDot Line</source>
        <translation>Ligne tiret-point-point</translation>
    </message>
    <message>
        <source>Line Color</source>
        <translation>Couleur des lignes</translation>
    </message>
</context>
<context>
    <name>HLMainWindow</name>
    <message>
        <source>The RAM is full, if you continue to operate, such as measure, stitch or EDF, the results may not be saved.</source>
        <translation>La RAM est pleine ; si vous continuez (mesure, assemblage ou EDF), les résultats risquent de ne pas être enregistrés.</translation>
    </message>
    <message>
        <source>The following ways to free RAM are recommended:</source>
        <translation>Pour libérer de la RAM, il est conseillé de :</translation>
    </message>
    <message>
        <source>1. Clean up the thumbnails;</source>
        <translation>1. Nettoyer les miniatures ;</translation>
    </message>
    <message>
        <source>2. Close the third party applications.</source>
        <translation>2. Fermer les applications tierces.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
</context>
<context>
    <name>HLMoreInfoDialog</name>
    <message>
        <source>bit</source>
        <translation>bits</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>More Information</source>
        <translation>Plus d'informations</translation>
    </message>
    <message>
        <source>Camera Information</source>
        <translation>Informations sur la caméra</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Logiciel</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>File Version</source>
        <translation>Version du fichier</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Date de modification</translation>
    </message>
    <message>
        <source>Process Type</source>
        <translation>Type de processus</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>Système d'exploitation</translation>
    </message>
    <message>
        <source>OS</source>
        <translation>SE</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>Processeur</translation>
    </message>
    <message>
        <source>RAM</source>
        <translation>RAM</translation>
    </message>
</context>
<context>
    <name>HLMultiRoiDlg</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogue</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Terminer</translation>
    </message>
</context>
<context>
    <name>HVAboutDlg</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogue</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>HVFadeDlg</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogue</translation>
    </message>
</context>
<context>
    <name>HVInformationDlg</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogue</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
</context>
<context>
    <name>HVPhysicalInfoDlg</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogue</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>HistogramDrawUI</name>
    <message>
        <source>Gamma:</source>
        <translation>Gamma :</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
</context>
<context>
    <name>HotPlugManager</name>
    <message>
        <source>Please wait while the camera connection is updating.</source>
        <translation>Veuillez patienter pendant la mise à jour de la connexion de la caméra.</translation>
    </message>
    <message>
        <source>Add device</source>
        <translation>Ajout de périphérique</translation>
    </message>
    <message>
        <source>Remove device</source>
        <translation>Retrait de périphérique</translation>
    </message>
</context>
<context>
    <name>HotplugBusyDialog</name>
    <message>
        <source>Notice</source>
        <translation>Information</translation>
    </message>
</context>
<context>
    <name>HvrConfigDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogue</translation>
    </message>
    <message>
        <source>Convert to TIF after Acquisition</source>
        <translation>Convertir en TIF après l'acquisition</translation>
    </message>
    <message>
        <source>TIF</source>
        <translation>TIF</translation>
    </message>
    <message>
        <source>PAGEDRASTER</source>
        <translation>PAGEDRASTER</translation>
    </message>
    <message>
        <source>HVR Config</source>
        <translation>Configuration HVR</translation>
    </message>
</context>
<context>
    <name>IconRender</name>
    <message>
        <source>Add To Favorites</source>
        <translation>Ajouter aux favoris</translation>
    </message>
    <message>
        <source>Cd Up</source>
        <translation>Dossier parent</translation>
    </message>
    <message>
        <source>Support Large Image</source>
        <translation>Prise en charge des grandes images</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Fusionner</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Petites</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Grandes</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Please choose two or more than two images.</source>
        <translation>Veuillez choisir au moins deux images.</translation>
    </message>
    <message>
        <source>Image size mismatch. Please reselect the same size image.</source>
        <translation>Les tailles d'image ne correspondent pas. Veuillez choisir des images de même taille.</translation>
    </message>
</context>
<context>
    <name>IconRenderMenu</name>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Tout désélectionner</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nouveau dossier</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
</context>
<context>
    <name>IconRenderView</name>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>A folder cannot be pasted into itself.</source>
        <translation>Un dossier ne peut pas être collé dans lui-même.</translation>
    </message>
    <message>
        <source>Paste Failed.</source>
        <translation>Échec du collage.</translation>
    </message>
    <message>
        <source>Are you sure to delete?</source>
        <translation>Voulez-vous vraiment supprimer ?</translation>
    </message>
    <message>
        <source>Delete Failed.</source>
        <translation>Échec de la suppression.</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Name :</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>Rename Failed.</source>
        <translation>Échec du renommage.</translation>
    </message>
    <message>
        <source>newfolder</source>
        <translation>nouveau dossier</translation>
    </message>
    <message>
        <source>New Folder Failed.</source>
        <translation>Échec de la création du dossier.</translation>
    </message>
</context>
<context>
    <name>ImageAdjustUI</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Brightness :</source>
        <translation>Luminosité :</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Gamma :</source>
        <translation>Gamma :</translation>
    </message>
    <message>
        <source>1.00</source>
        <translation>1.00</translation>
    </message>
    <message>
        <source>Contrast :</source>
        <translation>Contraste :</translation>
    </message>
    <message>
        <source>Saturation :</source>
        <translation>Saturation :</translation>
    </message>
    <message>
        <source>Sharpness :</source>
        <translation>Netteté :</translation>
    </message>
    <message>
        <source>0.0</source>
        <translation>0.0</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
</context>
<context>
    <name>ImageBinarizationUI</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Threshold :</source>
        <translation>Seuil :</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
</context>
<context>
    <name>ImageCaptureUI</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Image Capture</source>
        <translation>Capture d'image</translation>
    </message>
    <message>
        <source>Format :</source>
        <translation>Format :</translation>
    </message>
    <message>
        <source>HVR</source>
        <translation>HVR</translation>
    </message>
    <message>
        <source>HVR Config</source>
        <translation>Configuration HVR</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>TIF</source>
        <translation>TIF</translation>
    </message>
    <message>
        <source>PNG</source>
        <translation>PNG</translation>
    </message>
    <message>
        <source>JPG</source>
        <translation>JPG</translation>
    </message>
    <message>
        <source>Jpg Config</source>
        <translation>Configuration JPG</translation>
    </message>
    <message>
        <source>DICOM</source>
        <translation>DICOM</translation>
    </message>
    <message>
        <source>F10</source>
        <translation>F10</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Capturer</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
</context>
<context>
    <name>ImageColorUI</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Color : </source>
        <translation>Couleur : </translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtrer</translation>
    </message>
    <message>
        <source>Extract</source>
        <translation>Extraire</translation>
    </message>
    <message>
        <source>Inverse</source>
        <translation>Inverser</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
</context>
<context>
    <name>ImageConfigManager</name>
    <message>
        <source>Please select file</source>
        <translation>Veuillez choisir un fichier</translation>
    </message>
</context>
<context>
    <name>ImageDeconvolutionUI</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Iterations :</source>
        <translation>Itérations :</translation>
    </message>
    <message>
        <source>Kernel Size :</source>
        <translation>Taille du noyau :</translation>
    </message>
    <message>
        <source>Calculation</source>
        <translation>Calculer</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>The memory resources is too high, can not to process deconvolution!</source>
        <translation>Mémoire insuffisante pour la déconvolution !</translation>
    </message>
    <message>
        <source>Calculating</source>
        <translation>Calcul en cours</translation>
    </message>
</context>
<context>
    <name>ImageFluorescenceUI</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Select Source Images</source>
        <translation>Choisir les images sources</translation>
    </message>
    <message>
        <source>Composite</source>
        <translation>Composer</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Décalage</translation>
    </message>
    <message>
        <source>X : </source>
        <translation>X : </translation>
    </message>
    <message>
        <source>Y : </source>
        <translation>Y : </translation>
    </message>
    <message>
        <source>Color Composite</source>
        <translation>Composition couleur</translation>
    </message>
    <message>
        <source>No image is checked. Check the source images on their thumbnails first.</source>
        <translation>Aucune image n'est cochée. Cochez d'abord les images sources sur leurs miniatures.</translation>
    </message>
</context>
<context>
    <name>ImageInfoUI</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Name :</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>Rotate :</source>
        <translation>Rotation :</translation>
    </message>
    <message>
        <source>Zoom :</source>
        <translation>Zoom :</translation>
    </message>
    <message>
        <source>Pos :</source>
        <translation>Pos. :</translation>
    </message>
    <message>
        <source>32bit Depth Scale :</source>
        <translation>Échelle 32 bits :</translation>
    </message>
    <message>
        <source>Value :</source>
        <translation>Valeur :</translation>
    </message>
    <message>
        <source>RGB :</source>
        <translation>RGB :</translation>
    </message>
    <message>
        <source>Size :</source>
        <translation>Taille :</translation>
    </message>
</context>
<context>
    <name>ImageLevelsChart</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Range :</source>
        <translation>Plage :</translation>
    </message>
    <message>
        <source>RGB</source>
        <translation>RGB</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Export Pixel Value</source>
        <translation>Exporter les pixels</translation>
    </message>
    <message>
        <source>Count :</source>
        <translation>Nombre :</translation>
    </message>
    <message>
        <source>Min :</source>
        <translation>Min. :</translation>
    </message>
    <message>
        <source>Max :</source>
        <translation>Max. :</translation>
    </message>
    <message>
        <source>Mean :</source>
        <translation>Moyenne :</translation>
    </message>
    <message>
        <source>StdDev :</source>
        <translation>Écart type :</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Counts</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>StdDev</source>
        <translation>Écart type</translation>
    </message>
    <message>
        <source>Pixel Value</source>
        <translation>Valeur de pixel</translation>
    </message>
</context>
<context>
    <name>ImageNavigateUI</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Return Camera</source>
        <translation>Retour à la caméra</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
</context>
<context>
    <name>ImageSaveManager</name>
    <message>
        <source>No lost frame.</source>
        <translation>Aucune image perdue.</translation>
    </message>
    <message>
        <source>Lost frame: </source>
        <translation>Images perdues : </translation>
    </message>
    <message>
        <source>Image Saving</source>
        <translation>Enregistrement d'image</translation>
    </message>
    <message>
        <source>There is not enough memory to save image!</source>
        <translation>Mémoire insuffisante pour enregistrer l'image !</translation>
    </message>
</context>
<context>
    <name>ImageSegmentUI</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Segmentation</source>
        <translation>Segmentation</translation>
    </message>
    <message>
        <source>Auto Bright</source>
        <translation>Auto clair</translation>
    </message>
    <message>
        <source>Auto Dark</source>
        <translation>Auto sombre</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Morphological Processing</source>
        <translation>Traitement morphologique</translation>
    </message>
    <message>
        <source>Dilate</source>
        <translation>Dilater</translation>
    </message>
    <message>
        <source>Erode</source>
        <translation>Éroder</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Fill Hole</source>
        <translation>Remplir les trous</translation>
    </message>
    <message>
        <source>Restart Counting</source>
        <translation>Recommencer le comptage</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>The region is empty: go back and draw it on the image, or choose All.</source>
        <translation>La région est vide : revenez en arrière et tracez-la sur l'image, ou choisissez Tout.</translation>
    </message>
</context>
<context>
    <name>ImageSmoothUI</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Smooth Type :</source>
        <translation>Type de lissage :</translation>
    </message>
    <message>
        <source>Radius : </source>
        <translation>Rayon : </translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Gaussian Blur</source>
        <translation>Flou gaussien</translation>
    </message>
    <message>
        <source>Box Filter</source>
        <translation>Filtre moyenneur</translation>
    </message>
    <message>
        <source>Median Blur</source>
        <translation>Filtre médian</translation>
    </message>
</context>
<context>
    <name>ImageStainPicker</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
</context>
<context>
    <name>ImageSubtractBackgroundUI</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Background Image :</source>
        <translation>Image de fond :</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Reference Image :</source>
        <translation>Image de référence :</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>Soustraire</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
</context>
<context>
    <name>ImageUI</name>
    <message>
        <source>Adjustment</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Process</source>
        <translation>Traitement</translation>
    </message>
    <message>
        <source>Automatic Counting</source>
        <translation>Comptage auto</translation>
    </message>
</context>
<context>
    <name>InformationMenu</name>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>À propos...</translation>
    </message>
    <message>
        <source>The user manual is not installed on this computer:
%1</source>
        <translation>Le manuel d'utilisation n'est pas installé sur cet ordinateur :
%1</translation>
    </message>
    <message>
        <source>No program could open the user manual:
%1</source>
        <translation>Aucun programme n'a pu ouvrir le manuel d'utilisation :
%1</translation>
    </message>
</context>
<context>
    <name>JpgImageSizeConfigureUI</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogue</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Redimensionner</translation>
    </message>
    <message>
        <source>Basis :</source>
        <translation>Base :</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>Pourcentage</translation>
    </message>
    <message>
        <source>Pixel</source>
        <translation>Pixel</translation>
    </message>
    <message>
        <source>Horizontal(H) :</source>
        <translation>Horizontal (H) :</translation>
    </message>
    <message>
        <source>Vertical(V) :</source>
        <translation>Vertical (V) :</translation>
    </message>
    <message>
        <source>Keep Aspect Ratio</source>
        <translation>Conserver les proportions</translation>
    </message>
    <message>
        <source>Jpg Config</source>
        <translation>Configuration JPG</translation>
    </message>
</context>
<context>
    <name>LanguageUI</name>
    <message>
        <source>Language (Take effect after restarting application)</source>
        <translation>Langue (prend effet après le redémarrage de l'application)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Language Setting</source>
        <translation>Réglage de la langue</translation>
    </message>
    <message>
        <source>The setting will take effect after restarting application.</source>
        <translation>Le réglage prendra effet après le redémarrage de l'application.</translation>
    </message>
</context>
<context>
    <name>LayerEditDlg</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogue</translation>
    </message>
    <message>
        <source>Layer name : </source>
        <translation>Nom du calque : </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Calque</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Sorry, the layer name has been used.</source>
        <translation>Désolé, ce nom de calque est déjà utilisé.</translation>
    </message>
</context>
<context>
    <name>LayerUI</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Save Start Measurement</source>
        <translation>Enregistrer les mesures au démarrage</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Actuel</translation>
    </message>
    <message>
        <source>Visible</source>
        <translation>Visible</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>New Layer</source>
        <translation>Nouveau calque</translation>
    </message>
    <message>
        <source>Rename Layer</source>
        <translation>Renommer le calque</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Sorry. The background layer can't be deleted.</source>
        <translation>Désolé, le calque d'arrière-plan ne peut pas être supprimé.</translation>
    </message>
    <message>
        <source>Sorry. The current layer can't be deleted.</source>
        <translation>Désolé, le calque actuel ne peut pas être supprimé.</translation>
    </message>
    <message>
        <source>Successfully saved.</source>
        <translation>Enregistré avec succès.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>The measurements could not be saved.</source>
        <translation>Les mesures n'ont pas pu être enregistrées.</translation>
    </message>
</context>
<context>
    <name>LevelsChartEx</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
</context>
<context>
    <name>LightFrequencyUI</name>
    <message>
        <source>Light Frequency</source>
        <translation>Fréquence secteur</translation>
    </message>
    <message>
        <source>60HZ</source>
        <translation>60HZ</translation>
    </message>
    <message>
        <source>50HZ</source>
        <translation>50HZ</translation>
    </message>
    <message>
        <source>DC</source>
        <translation>DC</translation>
    </message>
    <message>
        <source>Set </source>
        <translation>Réglage </translation>
    </message>
    <message>
        <source>To </source>
        <translation>sur </translation>
    </message>
</context>
<context>
    <name>LineProfileUI</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Plot</source>
        <translation>Tracé</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Pos.</source>
        <translation>Pos.</translation>
    </message>
    <message>
        <source>Fluo_Intensity_Data_</source>
        <translation>Données_intensité_fluo_</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>Impossible d'écrire le fichier %1.</translation>
    </message>
</context>
<context>
    <name>LiveView</name>
    <message>
        <source>The camera could not start its capture: no live image.</source>
        <translation>La caméra n'a pas pu démarrer sa capture : pas d'image en direct.</translation>
    </message>
</context>
<context>
    <name>MagnificationManager</name>
    <message>
        <source>Connect succeed.</source>
        <translation>Connexion réussie.</translation>
    </message>
    <message>
        <source>Connect failed.</source>
        <translation>Échec de la connexion.</translation>
    </message>
</context>
<context>
    <name>MathUI</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Math</source>
        <translation>Calcul d'images</translation>
    </message>
    <message>
        <source>:</source>
        <translation>:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>Soustraire</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Multiplier</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>Diviser</translation>
    </message>
</context>
<context>
    <name>MeasureConfigManager</name>
    <message>
        <source>MetricsFlow</source>
        <translation>Séquence de mesure</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Étalonnage</translation>
    </message>
    <message>
        <source>Dot</source>
        <translation>Point</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Parallel</source>
        <translation>Parallèle</translation>
    </message>
    <message>
        <source>Perpendicular</source>
        <translation>Perpendiculaire</translation>
    </message>
    <message>
        <source>Polyline</source>
        <translation>Polyligne</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Polygon</source>
        <translation>Polygone</translation>
    </message>
    <message>
        <source>RadiusCircle</source>
        <translation>Cercle (rayon)</translation>
    </message>
    <message>
        <source>3PointCircle</source>
        <translation>Cercle (3 points)</translation>
    </message>
    <message>
        <source>DiameterCircle</source>
        <translation>Cercle (diamètre)</translation>
    </message>
    <message>
        <source>ConcentricCircles</source>
        <translation>Cercles concentriques</translation>
    </message>
    <message>
        <source>Arc</source>
        <translation>Arc</translation>
    </message>
    <message>
        <source>3PointAngle</source>
        <translation>Angle (3 points)</translation>
    </message>
    <message>
        <source>4PointAngle</source>
        <translation>Angle (4 points)</translation>
    </message>
    <message>
        <source>4PointDoubleCircle</source>
        <translation>Double cercle (4 points)</translation>
    </message>
    <message>
        <source>6PointDoubleCircle</source>
        <translation>Double cercle (6 points)</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Flèche</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>HShapedLine</source>
        <translation>Ligne en H</translation>
    </message>
    <message>
        <source>3PointLine</source>
        <translation>Ligne (3 points)</translation>
    </message>
    <message>
        <source>MultiPointLine</source>
        <translation>Ligne multipoint</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Crayon</translation>
    </message>
    <message>
        <source>Roundness</source>
        <translation>Circularité</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Longueur</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>Perimeter</source>
        <translation>Périmètre</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Aire</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Rayon</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>Diamètre</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>Slope</source>
        <translation>Pente</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>LongAxis</source>
        <translation>Grand axe</translation>
    </message>
    <message>
        <source>ShortAxis</source>
        <translation>Petit axe</translation>
    </message>
    <message>
        <source>Eccentricity</source>
        <translation>Excentricité</translation>
    </message>
    <message>
        <source>XCoordinate</source>
        <translation>Coordonnée X</translation>
    </message>
    <message>
        <source>YCoordinate</source>
        <translation>Coordonnée Y</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
</context>
<context>
    <name>MeasureSettingsSaveUI</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Name :</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Group :</source>
        <translation>Groupe :</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Charger</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Reset All</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>"%1" cannot be a group name. Please use a plain name without "/" or "\" that does not begin with ".".</source>
        <translation>« %1 » ne peut pas être un nom de groupe. Utilisez un nom simple sans « / » ni « \ » qui ne commence pas par « . ».</translation>
    </message>
    <message>
        <source>Export Save Settings</source>
        <translation>Exporter les réglages d'enregistrement</translation>
    </message>
    <message>
        <source>measure_settings</source>
        <translation>réglages_mesure</translation>
    </message>
    <message>
        <source>Import Save Settings</source>
        <translation>Importer les réglages d'enregistrement</translation>
    </message>
    <message>
        <source>The file %1 holds no measurement settings.</source>
        <translation>Le fichier %1 ne contient aucun réglage de mesure.</translation>
    </message>
</context>
<context>
    <name>MeasureToolUI</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Sélectionner</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Undelete</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Vider</translation>
    </message>
    <message>
        <source>Combined</source>
        <translation>Combiné</translation>
    </message>
    <message>
        <source>Data Table</source>
        <translation>Tableau</translation>
    </message>
    <message>
        <source>Data Type</source>
        <translation>Type de donnée</translation>
    </message>
    <message>
        <source>Clean Measurement</source>
        <translation>Effacer les mesures</translation>
    </message>
    <message>
        <source>Are you sure to delete all measurements?</source>
        <translation>Voulez-vous vraiment supprimer toutes les mesures ?</translation>
    </message>
</context>
<context>
    <name>MeasureUI</name>
    <message>
        <source>Automatic Counting Table</source>
        <translation>Tableau du comptage automatique</translation>
    </message>
    <message>
        <source>Class Counting</source>
        <translation>Comptage par classe</translation>
    </message>
    <message>
        <source>Calibration Table</source>
        <translation>Table d'étalonnage</translation>
    </message>
</context>
<context>
    <name>MenuBar</name>
    <message>
        <source>Device</source>
        <translation>Caméras</translation>
    </message>
    <message>
        <source>Update device</source>
        <translation>Actualiser les périphériques</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Infos</translation>
    </message>
    <message>
        <source>No Camera</source>
        <translation>Aucune caméra</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Conseil</translation>
    </message>
    <message>
        <source>Updating camera list ...</source>
        <translation>Mise à jour de la liste des caméras...</translation>
    </message>
</context>
<context>
    <name>MetaViewer</name>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Export failed.</source>
        <translation>Échec de l'exportation.</translation>
    </message>
    <message>
        <source>Image Info</source>
        <translation>Infos image</translation>
    </message>
    <message>
        <source>Lost Frames</source>
        <translation>Images perdues</translation>
    </message>
</context>
<context>
    <name>MeteringAutoExposureConfigDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogue</translation>
    </message>
    <message>
        <source>Metering Level :</source>
        <translation>Niveau de mesure :</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Targeting Level :</source>
        <translation>Niveau cible :</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Auto Exposure Config</source>
        <translation>Configuration de l'exposition auto</translation>
    </message>
</context>
<context>
    <name>MetricsFlowUI</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>New Template</source>
        <translation>Nouveau modèle</translation>
    </message>
    <message>
        <source>Name : </source>
        <translation>Nom : </translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Apply Template</source>
        <translation>Appliquer le modèle</translation>
    </message>
    <message>
        <source>Template :</source>
        <translation>Modèle :</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Exécuter</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>DataType</source>
        <translation>Grandeur</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Tolérance</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Actual</source>
        <translation>Mesuré</translation>
    </message>
    <message>
        <source>Pass</source>
        <translation>Conforme</translation>
    </message>
    <message>
        <source>Metrics Flow</source>
        <translation>Séquence de mesure</translation>
    </message>
    <message>
        <source>The name already exists. Still Save?</source>
        <translation>Ce nom existe déjà. Enregistrer quand même ?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>The template %1 could not be saved.</source>
        <translation>Le modèle %1 n'a pas pu être enregistré.</translation>
    </message>
    <message>
        <source>Are you sure to delete the metrics flow template?</source>
        <translation>Voulez-vous vraiment supprimer le modèle de séquence de mesure ?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>% Pass.</source>
        <translation>% conformes.</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>MetricsFlow_</source>
        <translation>SéquenceMesure_</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>Impossible d'écrire le fichier %1.</translation>
    </message>
</context>
<context>
    <name>MultiImageToolUI</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
</context>
<context>
    <name>MultiTrackUI</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>Start :</source>
        <translation>Début :</translation>
    </message>
    <message>
        <source>Height :</source>
        <translation>Hauteur :</translation>
    </message>
    <message>
        <source>Channel Cycle :</source>
        <translation>Cycle de canaux :</translation>
    </message>
    <message>
        <source>Number of Tracks :</source>
        <translation>Nombre de pistes :</translation>
    </message>
    <message>
        <source>End :</source>
        <translation>Fin :</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Hauteur</translation>
    </message>
</context>
<context>
    <name>NamePrefixModifyDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogue</translation>
    </message>
    <message>
        <source>Graphics Name Prefix</source>
        <translation>Préfixe des noms de graphiques</translation>
    </message>
    <message>
        <source>Data Type Name Prefix</source>
        <translation>Préfixe des noms de types de donnée</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>Préfixe</translation>
    </message>
</context>
<context>
    <name>NodeBrowser</name>
    <message>
        <source>Visibility :</source>
        <translation>Visibilité :</translation>
    </message>
    <message>
        <source>Device Properties</source>
        <translation>Périphérique</translation>
    </message>
    <message>
        <source>Stream Properties</source>
        <translation>Flux</translation>
    </message>
    <message>
        <source>Counter : %1</source>
        <translation>Compteur : %1</translation>
    </message>
</context>
<context>
    <name>OKCancelUI</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogue</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Terminer</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
</context>
<context>
    <name>ObjectDataTypeSettingUI</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Target Data Settings :</source>
        <translation>Réglages des données d'objets :</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Draw Target</source>
        <translation>Tracer les objets</translation>
    </message>
    <message>
        <source>Export Report</source>
        <translation>Exporter le rapport</translation>
    </message>
    <message>
        <source>Restart Counting</source>
        <translation>Recommencer le comptage</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Data Type</source>
        <translation>Type de donnée</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>AutoCount_</source>
        <translation>ComptageAuto_</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>The report could not be written to %1.</source>
        <translation>Le rapport n'a pas pu être écrit dans %1.</translation>
    </message>
    <message>
        <source>No objects were found in the region. Try another region or segmentation (Auto Bright finds bright objects on a dark ground).</source>
        <translation>Aucun objet n'a été trouvé dans la région. Essayez une autre région ou une autre segmentation (Auto clair trouve les objets clairs sur fond sombre).</translation>
    </message>
    <message>
        <source>The objects found all lie outside the data ranges.</source>
        <translation>Les objets trouvés sont tous en dehors des plages de données.</translation>
    </message>
    <message>
        <source>Every object found touches the image border and is left out (Include Boundary keeps them).</source>
        <translation>Tous les objets trouvés touchent le bord de l'image et sont écartés (Inclure les bords les conserve).</translation>
    </message>
    <message>
        <source>The segmentation took the ground for an object. Choose the other automatic segmentation: Auto Bright finds bright objects on a dark ground, Auto Dark dark objects on a bright ground.</source>
        <translation>La segmentation a pris le fond pour un objet. Choisissez l'autre segmentation automatique : Auto clair trouve les objets clairs sur fond sombre, Auto sombre les objets sombres sur fond clair.</translation>
    </message>
</context>
<context>
    <name>ObjectDetectUI</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Display :</source>
        <translation>Affichage :</translation>
    </message>
    <message>
        <source>Contour</source>
        <translation>Contour</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Région</translation>
    </message>
    <message>
        <source>Cutting Mode</source>
        <translation>Mode de séparation</translation>
    </message>
    <message>
        <source>Auto Cut</source>
        <translation>Séparation auto</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>No Cut</source>
        <translation>Sans séparation</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Fusionner</translation>
    </message>
    <message>
        <source>Include Boundary</source>
        <translation>Inclure les bords</translation>
    </message>
    <message>
        <source>Restart Counting</source>
        <translation>Recommencer le comptage</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
</context>
<context>
    <name>ObjectTally</name>
    <message>
        <source>Area</source>
        <translation>Aire</translation>
    </message>
    <message>
        <source>Perimeter</source>
        <translation>Périmètre</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Rayon</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>Diamètre</translation>
    </message>
    <message>
        <source>Roundness</source>
        <translation>Circularité</translation>
    </message>
    <message>
        <source>Center X</source>
        <translation>Centre X</translation>
    </message>
    <message>
        <source>Center Y</source>
        <translation>Centre Y</translation>
    </message>
    <message>
        <source>Long Axis</source>
        <translation>Grand axe</translation>
    </message>
    <message>
        <source>Short Axis</source>
        <translation>Petit axe</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Direction</translation>
    </message>
    <message>
        <source>Integral</source>
        <translation>Intégrale</translation>
    </message>
    <message>
        <source>Standard Deviation</source>
        <translation>Écart type</translation>
    </message>
    <message>
        <source>Mean Gray Value</source>
        <translation>Niveau de gris moyen</translation>
    </message>
    <message>
        <source>Max Gray Value</source>
        <translation>Niveau de gris max.</translation>
    </message>
    <message>
        <source>Min Gray Value</source>
        <translation>Niveau de gris min.</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>Fonction</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Plage</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Somme</translation>
    </message>
    <message>
        <source>Count Number</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Automatic Counting Image</source>
        <translation>Image du comptage automatique</translation>
    </message>
    <message>
        <source>Automatic Counting Table</source>
        <translation>Tableau du comptage automatique</translation>
    </message>
    <message>
        <source>Automatic Counting Statistics</source>
        <translation>Statistiques du comptage automatique</translation>
    </message>
</context>
<context>
    <name>ParameterSaveUI</name>
    <message>
        <source>Name :</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Group :</source>
        <translation>Groupe :</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Charger</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Reset All</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Save up to 50 groups!</source>
        <translation>50 groupes au maximum peuvent être enregistrés !</translation>
    </message>
    <message>
        <source>Invalid group name!</source>
        <translation>Nom de groupe non valide !</translation>
    </message>
    <message>
        <source>Browse parameter path</source>
        <translation>Parcourir le chemin des paramètres</translation>
    </message>
</context>
<context>
    <name>PasswordSettingDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogue</translation>
    </message>
    <message>
        <source>Enter Password :</source>
        <translation>Mot de passe :</translation>
    </message>
    <message>
        <source>Confirm Password :</source>
        <translation>Confirmer le mot de passe :</translation>
    </message>
    <message>
        <source>Password Hint :</source>
        <translation>Indice du mot de passe :</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Please enter password !</source>
        <translation>Veuillez saisir un mot de passe !</translation>
    </message>
    <message>
        <source>Passwords are inconsistent !</source>
        <translation>Les mots de passe ne correspondent pas !</translation>
    </message>
    <message>
        <source>Please enter password hint !</source>
        <translation>Veuillez saisir un indice de mot de passe !</translation>
    </message>
</context>
<context>
    <name>PhotonCountingUI</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Number :</source>
        <translation>Nombre :</translation>
    </message>
    <message>
        <source>Superposition</source>
        <translation>Accumulation</translation>
    </message>
    <message>
        <source>Energy :</source>
        <translation>Énergie :</translation>
    </message>
    <message>
        <source>eV</source>
        <translation>eV</translation>
    </message>
    <message>
        <source>Recognition Range :</source>
        <translation>Plage de reconnaissance :</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
</context>
<context>
    <name>PictureStore</name>
    <message>
        <source>No.</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>Counts</source>
        <translation>Coups</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>StdDev</source>
        <translation>Écart type</translation>
    </message>
    <message>
        <source>SNR</source>
        <translation>RSB</translation>
    </message>
    <message>
        <source>_ROI</source>
        <translation>_ROI</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>Impossible d'écrire le fichier %1.</translation>
    </message>
    <message>
        <source>Save Image As...</source>
        <translation>Enregistrer l'image sous...</translation>
    </message>
    <message>
        <source>The image could not be saved to %1.</source>
        <translation>L'image n'a pas pu être enregistrée dans %1.</translation>
    </message>
    <message>
        <source>Subtract Background</source>
        <translation>Soustraction du fond</translation>
    </message>
    <message>
        <source>Please open an image first.</source>
        <translation>Veuillez d'abord ouvrir une image.</translation>
    </message>
    <message>
        <source>background image</source>
        <translation>image de fond</translation>
    </message>
    <message>
        <source>reference image</source>
        <translation>image de référence</translation>
    </message>
    <message>
        <source>Please choose the %1 first.</source>
        <translation>Veuillez d'abord choisir l'%1.</translation>
    </message>
    <message>
        <source>The %1 %2 could not be read.</source>
        <translation>L'%1 %2 n'a pas pu être lue.</translation>
    </message>
    <message>
        <source>The %1 %2 (%3) does not match the image (%4).</source>
        <translation>L'%1 %2 (%3) ne correspond pas à l'image (%4).</translation>
    </message>
    <message>
        <source>EDF</source>
        <translation>EDF</translation>
    </message>
    <message>
        <source>HDR</source>
        <translation>HDR</translation>
    </message>
    <message>
        <source>Image Stitching</source>
        <translation>Assemblage d'images</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Exécuter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Images chosen: %1</source>
        <translation>Images choisies : %1</translation>
    </message>
    <message>
        <source>Please choose two or more than two images.</source>
        <translation>Veuillez choisir au moins deux images.</translation>
    </message>
    <message>
        <source>Image size mismatch. Please reselect the same size image.</source>
        <translation>Les tailles d'image ne correspondent pas. Veuillez choisir des images de même taille.</translation>
    </message>
    <message>
        <source>The image %1 cannot be read.</source>
        <translation>Impossible de lire l'image %1.</translation>
    </message>
    <message>
        <source>The images differ in bit depth or colour. Please choose images of one kind.</source>
        <translation>Les images diffèrent par la profondeur de bits ou la couleur. Veuillez choisir des images d'un même type.</translation>
    </message>
    <message>
        <source>The images are too small: each side needs at least 32 pixels.</source>
        <translation>Les images sont trop petites : chaque côté doit mesurer au moins 32 pixels.</translation>
    </message>
    <message>
        <source>Live stitching is running. Please stop it first.</source>
        <translation>L'assemblage d'images en direct est en cours. Veuillez d'abord l'arrêter.</translation>
    </message>
    <message>
        <source>The image %1 has no overlap with the images before it and cannot be joined.</source>
        <translation>L'image %1 ne chevauche pas les images précédentes et ne peut pas être assemblée.</translation>
    </message>
    <message>
        <source>The images could not be merged.</source>
        <translation>Impossible de fusionner les images.</translation>
    </message>
    <message>
        <source>Merging the images...</source>
        <translation>Fusion des images...</translation>
    </message>
</context>
<context>
    <name>PostProcessUI</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
</context>
<context>
    <name>PreProcessUI</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>DPC :</source>
        <translation>DPC :</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>3D Noise :</source>
        <translation>Bruit 3D :</translation>
    </message>
    <message>
        <source>Flat Field Calibration :</source>
        <translation>Étalonnage du champ plat :</translation>
    </message>
    <message>
        <source> Wizard</source>
        <translation> Assistant</translation>
    </message>
    <message>
        <source>Dark Field Correction :</source>
        <translation>Correction du noir :</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Corriger</translation>
    </message>
    <message>
        <source>Frames :</source>
        <translation>Images :</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Browse parameter path</source>
        <translation>Parcourir le chemin des paramètres</translation>
    </message>
    <message>
        <source>BIN Files(*.bin);;All Files(*.*)</source>
        <translation>Fichiers BIN(*.bin);;Tous les fichiers(*.*)</translation>
    </message>
</context>
<context>
    <name>PresetVault</name>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Fluorescence</source>
        <translation>Fluorescence</translation>
    </message>
    <message>
        <source>Industry</source>
        <translation>Industrie</translation>
    </message>
</context>
<context>
    <name>PrismDocHeaderInfoDialog</name>
    <message>
        <source>Image Info</source>
        <translation>Infos image</translation>
    </message>
</context>
<context>
    <name>ProgressDlg</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Unit: </source>
        <translation>Unité : </translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Horizontal_Slope</source>
        <translation>Pente horizontale</translation>
    </message>
    <message>
        <source>Vertical_Slope</source>
        <translation>Pente verticale</translation>
    </message>
    <message>
        <source>Static_Slope</source>
        <translation>Pente statique</translation>
    </message>
    <message>
        <source>Rolling_Slope</source>
        <translation>Pente glissante</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Down-Up Cycle</source>
        <translation>Cycle bas-haut</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Line Time Delay</source>
        <translation>Délai de ligne</translation>
    </message>
    <message>
        <source>Slit Height</source>
        <translation>Hauteur de fente</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Haute</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Basse</translation>
    </message>
    <message>
        <source>Off(Water Cooling)</source>
        <translation>Désactivé (refroidissement par eau)</translation>
    </message>
    <message>
        <source>Fan %1</source>
        <translation>Ventilateur %1</translation>
    </message>
    <message>
        <source>Exposure Start</source>
        <translation>Début d'exposition</translation>
    </message>
    <message>
        <source>Readout End</source>
        <translation>Fin de lecture</translation>
    </message>
    <message>
        <source>Global Exposure</source>
        <translation>Exposition globale</translation>
    </message>
    <message>
        <source>Trigger Ready</source>
        <translation>Déclencheur prêt</translation>
    </message>
    <message>
        <source>Measure Tool</source>
        <translation>Outil de mesure</translation>
    </message>
    <message>
        <source>Measure Layer</source>
        <translation>Calque de mesure</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Grille</translation>
    </message>
    <message>
        <source>Ruler</source>
        <translation>Règle</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Barre d'échelle</translation>
    </message>
    <message>
        <source>Measure Data</source>
        <translation>Données de mesure</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Étalonnage</translation>
    </message>
    <message>
        <source>Calibration Table</source>
        <translation>Table d'étalonnage</translation>
    </message>
    <message>
        <source>Metrics Flow</source>
        <translation>Séquence de mesure</translation>
    </message>
    <message>
        <source>Tool Properties Group</source>
        <translation>Groupe des propriétés d'outil</translation>
    </message>
    <message>
        <source>Cursor</source>
        <translation>Curseur</translation>
    </message>
    <message>
        <source>Line Profile</source>
        <translation>Profil de ligne</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Base</translation>
    </message>
    <message>
        <source>Pseudo Color</source>
        <translation>Pseudo-couleurs</translation>
    </message>
    <message>
        <source>Color Composite</source>
        <translation>Composition couleur</translation>
    </message>
    <message>
        <source>Advanced Process</source>
        <translation>Traitement avancé</translation>
    </message>
    <message>
        <source>Manual Class Counting</source>
        <translation>Comptage manuel par classe</translation>
    </message>
    <message>
        <source>Class Counting</source>
        <translation>Comptage par classe</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>Histogramme</translation>
    </message>
    <message>
        <source>Binaryzation</source>
        <translation>Binarisation</translation>
    </message>
    <message>
        <source>Filter/Extract/Inverse Color</source>
        <translation>Filtrer/Extraire/Inverser</translation>
    </message>
    <message>
        <source>Smooth</source>
        <translation>Lissage</translation>
    </message>
    <message>
        <source>Console</source>
        <translation>Console</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>Propriété</translation>
    </message>
    <message>
        <source>Automatic Counting Table</source>
        <translation>Tableau du comptage automatique</translation>
    </message>
    <message>
        <source>Automatic Counting Statistics</source>
        <translation>Statistiques du comptage automatique</translation>
    </message>
    <message>
        <source>Deconvolution</source>
        <translation>Déconvolution</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Rapport</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>Camera Status</source>
        <translation>État de la caméra</translation>
    </message>
    <message>
        <source>White Balance</source>
        <translation>Balance des blancs</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Résolution</translation>
    </message>
    <message>
        <source>File Save</source>
        <translation>Enregistrement des fichiers</translation>
    </message>
    <message>
        <source>Delay Capture</source>
        <translation>Capture différée</translation>
    </message>
    <message>
        <source>Exposure Control</source>
        <translation>Contrôle de l'exposition</translation>
    </message>
    <message>
        <source>Genicam Control</source>
        <translation>Contrôle GenICam</translation>
    </message>
    <message>
        <source>User Parameters Group</source>
        <translation>Groupe de paramètres utilisateur</translation>
    </message>
    <message>
        <source>Video Record</source>
        <translation>Enregistrement vidéo</translation>
    </message>
    <message>
        <source>Background Correction</source>
        <translation>Correction du fond</translation>
    </message>
    <message>
        <source>Histogram(Live)</source>
        <translation>Histogramme (direct)</translation>
    </message>
    <message>
        <source>ROI</source>
        <translation>ROI</translation>
    </message>
    <message>
        <source>EDF(Live)</source>
        <translation>EDF (direct)</translation>
    </message>
    <message>
        <source>Image Stitching(Live)</source>
        <translation>Assemblage d'images (direct)</translation>
    </message>
    <message>
        <source>Other Settings</source>
        <translation>Autres réglages</translation>
    </message>
    <message>
        <source>Acquisition</source>
        <translation>Acquisition</translation>
    </message>
    <message>
        <source>Dark Field/Fluorescence Imaging</source>
        <translation>Fond noir/Fluorescence</translation>
    </message>
    <message>
        <source>Temperature Control</source>
        <translation>Régulation de température</translation>
    </message>
    <message>
        <source>Auto Focus</source>
        <translation>Mise au point auto</translation>
    </message>
    <message>
        <source>Bit of Depth</source>
        <translation>Profondeur de bits</translation>
    </message>
    <message>
        <source>Trigger In</source>
        <translation>Entrée de déclenchement</translation>
    </message>
    <message>
        <source>Trigger Out</source>
        <translation>Sortie de déclenchement</translation>
    </message>
    <message>
        <source>Image Process</source>
        <translation>Traitement d'image</translation>
    </message>
    <message>
        <source>Binning</source>
        <translation>Binning</translation>
    </message>
    <message>
        <source>Auxiliary Setting</source>
        <translation>Réglages auxiliaires</translation>
    </message>
    <message>
        <source>Rollingshutter Control</source>
        <translation>Contrôle de l'obturateur déroulant</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensité</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>Display Mode</source>
        <translation>Mode d'affichage</translation>
    </message>
    <message>
        <source>Pre-Processing</source>
        <translation>Prétraitement</translation>
    </message>
    <message>
        <source>Post Processing</source>
        <translation>Post-traitement</translation>
    </message>
    <message>
        <source>ROI Analysis</source>
        <translation>Analyse de ROI</translation>
    </message>
    <message>
        <source>Camera Log</source>
        <translation>Journal de la caméra</translation>
    </message>
    <message>
        <source>Full Vertical Binning</source>
        <translation>Binning vertical complet</translation>
    </message>
    <message>
        <source>Multi-track</source>
        <translation>Multipiste</translation>
    </message>
    <message>
        <source>Photon Counting</source>
        <translation>Comptage de photons</translation>
    </message>
    <message>
        <source>Spectral Focusing</source>
        <translation>Focalisation spectrale</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Step and Glue</source>
        <translation>Assemblage</translation>
    </message>
    <message>
        <source>Subtract Background</source>
        <translation>Soustraction du fond</translation>
    </message>
    <message>
        <source>Background image mismatch!</source>
        <translation>L'image de fond ne correspond pas !</translation>
    </message>
    <message>
        <source>Background image file does not exist!</source>
        <translation>Le fichier de l'image de fond n'existe pas !</translation>
    </message>
    <message>
        <source>Reference image mismatch!</source>
        <translation>L'image de référence ne correspond pas !</translation>
    </message>
    <message>
        <source>Reference image file does not exist!</source>
        <translation>Le fichier de l'image de référence n'existe pas !</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Draw Property</source>
        <translation>Propriétés de dessin</translation>
    </message>
    <message>
        <source>Spectrum Property</source>
        <translation>Propriétés du spectre</translation>
    </message>
    <message>
        <source>Spectrum Save</source>
        <translation>Enregistrement du spectre</translation>
    </message>
    <message>
        <source>PixelClock</source>
        <translation>horloge pixel</translation>
    </message>
    <message>
        <source>Bit Of depth</source>
        <translation>profondeur de bits</translation>
    </message>
    <message>
        <source>Auto Exposure</source>
        <translation>exposition auto</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Auto White Balance</source>
        <translation>Balance des blancs auto</translation>
    </message>
    <message>
        <source>Fan Gear</source>
        <translation>vitesse du ventilateur</translation>
    </message>
    <message>
        <source>Auto Levels</source>
        <translation>niveaux auto</translation>
    </message>
    <message>
        <source>Global Gain</source>
        <translation>gain global</translation>
    </message>
    <message>
        <source>Histogram </source>
        <translation>histogramme </translation>
    </message>
    <message>
        <source>Current Channel</source>
        <translation>canal actif</translation>
    </message>
    <message>
        <source>Enhance</source>
        <translation>amélioration</translation>
    </message>
    <message>
        <source>Defect Calibration</source>
        <translation>étalonnage des pixels défectueux</translation>
    </message>
    <message>
        <source>Denoise</source>
        <translation>débruitage</translation>
    </message>
    <message>
        <source>Flat Field Calibration</source>
        <translation>étalonnage du champ plat</translation>
    </message>
    <message>
        <source>Restart Long Exposure Time</source>
        <translation>redémarrage de la pose longue</translation>
    </message>
    <message>
        <source>The Data Format</source>
        <translation>format des données</translation>
    </message>
    <message>
        <source>Dynamic Range Of Correction</source>
        <translation>correction de plage dynamique</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Black Balance</source>
        <translation>Balance des noirs</translation>
    </message>
    <message>
        <source>Image Mode Select</source>
        <translation>mode d'image</translation>
    </message>
    <message>
        <source>Multiple Cameras</source>
        <translation>mode multicaméra</translation>
    </message>
    <message>
        <source>Enable Power Frequency</source>
        <translation>mode fréquence secteur</translation>
    </message>
    <message>
        <source>Rotate 90 Degree to right</source>
        <translation>rotation de 90° à droite</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>Négatif</translation>
    </message>
    <message>
        <source>HDR</source>
        <translation>HDR</translation>
    </message>
    <message>
        <source>USB led</source>
        <translation>LED USB</translation>
    </message>
    <message>
        <source>Time Stamp</source>
        <translation>horodatage</translation>
    </message>
    <message>
        <source>Black Level Offset</source>
        <translation>décalage du niveau de noir</translation>
    </message>
    <message>
        <source>Auto Focus Status</source>
        <translation>état de la mise au point auto</translation>
    </message>
    <message>
        <source>Sensor pga Gain</source>
        <translation>gain PGA du capteur</translation>
    </message>
    <message>
        <source>Automatic Exposure Time Mode</source>
        <translation>mode de temps d'exposition auto</translation>
    </message>
    <message>
        <source>The Summation Binning</source>
        <translation>binning par somme</translation>
    </message>
    <message>
        <source>The Average Binning</source>
        <translation>binning par moyenne</translation>
    </message>
    <message>
        <source>Focus c-mount Mode</source>
        <translation>mode de mise au point monture C</translation>
    </message>
    <message>
        <source>PI enable</source>
        <translation>chauffage de la fenêtre</translation>
    </message>
    <message>
        <source>Auto Exposure Status</source>
        <translation>état de l'exposition auto</translation>
    </message>
    <message>
        <source>Auto White Balance Status</source>
        <translation>état de la balance des blancs auto</translation>
    </message>
    <message>
        <source>Test Image Mode Select</source>
        <translation>mode image de test</translation>
    </message>
    <message>
        <source>Sensor Reset</source>
        <translation>réinitialisation du capteur</translation>
    </message>
    <message>
        <source>pga High Hain</source>
        <translation>gain PGA élevé</translation>
    </message>
    <message>
        <source>pga Low Gain</source>
        <translation>gain PGA faible</translation>
    </message>
    <message>
        <source>Pix1 Clock</source>
        <translation>horloge pixel 1</translation>
    </message>
    <message>
        <source>Pix2 Clock</source>
        <translation>horloge pixel 2</translation>
    </message>
    <message>
        <source>Auto Level Gear</source>
        <translation>palier des niveaux auto</translation>
    </message>
    <message>
        <source>DSNU</source>
        <translation>DSNU</translation>
    </message>
    <message>
        <source>Exposure Time Overlap Mode</source>
        <translation>mode de recouvrement d'exposition</translation>
    </message>
    <message>
        <source>Camera State</source>
        <translation>état de la caméra</translation>
    </message>
    <message>
        <source>Rolling Scan Mode</source>
        <translation>mode de balayage déroulant</translation>
    </message>
    <message>
        <source>Rolling Scan Line Time Delay</source>
        <translation>délai de ligne du balayage déroulant</translation>
    </message>
    <message>
        <source>Rolling Scan Slit Height</source>
        <translation>hauteur de fente du balayage déroulant</translation>
    </message>
    <message>
        <source>Rolling Scan Direction</source>
        <translation>sens du balayage déroulant</translation>
    </message>
    <message>
        <source>Rolling Scan Direction Reset</source>
        <translation>réinitialisation du sens de balayage déroulant</translation>
    </message>
    <message>
        <source>TEC</source>
        <translation>TEC</translation>
    </message>
    <message>
        <source>Backlight Compensation</source>
        <translation>compensation du contre-jour</translation>
    </message>
    <message>
        <source>Electronic Through Fog</source>
        <translation>désembuage électronique</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>gamma</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtrer</translation>
    </message>
    <message>
        <source>Strong Light Inhibition</source>
        <translation>suppression des lumières fortes</translation>
    </message>
    <message>
        <source>Save Camera Parameter</source>
        <translation>enregistrement des paramètres de la caméra</translation>
    </message>
    <message>
        <source>Load Camera Parameter</source>
        <translation>chargement des paramètres de la caméra</translation>
    </message>
    <message>
        <source>Camera isp</source>
        <translation>ISP de la caméra</translation>
    </message>
    <message>
        <source>Buffer</source>
        <translation>tampon</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>visibilité</translation>
    </message>
    <message>
        <source>Shutter</source>
        <translation>obturateur</translation>
    </message>
    <message>
        <source>Signal Filter</source>
        <translation>filtre de signal</translation>
    </message>
    <message>
        <source>Automatic Exposure Type</source>
        <translation>type d'exposition auto</translation>
    </message>
    <message>
        <source>Automatic White Balance Type</source>
        <translation>type de balance des blancs auto</translation>
    </message>
    <message>
        <source>Low Power Mode</source>
        <translation>mode basse consommation</translation>
    </message>
    <message>
        <source>Exposure Time</source>
        <translation>temps d'exposition</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>valeur cible</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Décalage</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>netteté</translation>
    </message>
    <message>
        <source>Defect Points Calibration Level</source>
        <translation>niveau d'étalonnage des pixels défectueux</translation>
    </message>
    <message>
        <source>The HDR K Value</source>
        <translation>valeur K du HDR</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>contraste</translation>
    </message>
    <message>
        <source>Left Levels</source>
        <translation>niveau gauche</translation>
    </message>
    <message>
        <source>Right Levels</source>
        <translation>niveau droit</translation>
    </message>
    <message>
        <source>Channel Gain</source>
        <translation>gain de canal</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>saturation</translation>
    </message>
    <message>
        <source>Color Temperature</source>
        <translation>température de couleur</translation>
    </message>
    <message>
        <source>Color Matrix Setting</source>
        <translation>matrice de couleurs</translation>
    </message>
    <message>
        <source>Black Level High Gain</source>
        <translation>niveau de noir en gain élevé</translation>
    </message>
    <message>
        <source>Black Level Low Gain</source>
        <translation>niveau de noir en gain faible</translation>
    </message>
    <message>
        <source>Light Frequency</source>
        <translation>Fréquence secteur</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>teinte</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>luminosité</translation>
    </message>
    <message>
        <source>Permeability</source>
        <translation>clarté</translation>
    </message>
    <message>
        <source>The 3D Noise Level</source>
        <translation>niveau de débruitage 3D</translation>
    </message>
    <message>
        <source>Focus Position</source>
        <translation>position de mise au point</translation>
    </message>
    <message>
        <source>Frame Rate</source>
        <translation>fréquence d'images</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>heure de début</translation>
    </message>
    <message>
        <source>Frame Number</source>
        <translation>numéro d'image</translation>
    </message>
    <message>
        <source>Interval Time</source>
        <translation>intervalle</translation>
    </message>
    <message>
        <source>GPS Apply</source>
        <translation>utilisation du GPS</translation>
    </message>
    <message>
        <source>Ambient Temperature</source>
        <translation>température ambiante</translation>
    </message>
    <message>
        <source>Ambient Humidity</source>
        <translation>humidité ambiante</translation>
    </message>
    <message>
        <source>Auto Control Temperature</source>
        <translation>régulation automatique de la température</translation>
    </message>
    <message>
        <source>Average Gray Setting</source>
        <translation>valeur de gris moyenne</translation>
    </message>
    <message>
        <source>Average Gray Threshold Setting</source>
        <translation>seuil de gris moyen</translation>
    </message>
    <message>
        <source>Enhance Threshold</source>
        <translation>seuil d'amélioration</translation>
    </message>
    <message>
        <source>Enhance Parameter</source>
        <translation>paramètre d'amélioration</translation>
    </message>
    <message>
        <source>Max Exposure Time</source>
        <translation>temps d'exposition max.</translation>
    </message>
    <message>
        <source>Min Exposure Time</source>
        <translation>temps d'exposition min.</translation>
    </message>
    <message>
        <source>Max Gain</source>
        <translation>gain max.</translation>
    </message>
    <message>
        <source>Min Gain</source>
        <translation>gain min.</translation>
    </message>
    <message>
        <source>Through Fog Parameter</source>
        <translation>paramètre de désembuage</translation>
    </message>
    <message>
        <source>Auto Levels Ignore Percentage</source>
        <translation>pourcentage ignoré des niveaux auto</translation>
    </message>
    <message>
        <source>Property End</source>
        <translation>fin des propriétés</translation>
    </message>
    <message>
        <source>Metering Level</source>
        <translation>niveau de mesure</translation>
    </message>
</context>
<context>
    <name>QtTreePropertyBrowser</name>
    <message>
        <source>Property</source>
        <translation>Propriété</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
</context>
<context>
    <name>QtVariantPropertyManager</name>
    <message>
        <source>Family</source>
        <translation>Famille</translation>
    </message>
    <message>
        <source>Point Size</source>
        <translation>Taille en points</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Gras</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Italique</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Souligné</translation>
    </message>
    <message>
        <source>Strikeout</source>
        <translation>Barré</translation>
    </message>
    <message>
        <source>Kerning</source>
        <translation>Crénage</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Alpha</source>
        <translation>Alpha</translation>
    </message>
</context>
<context>
    <name>ROIAnalysisUI</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Export During Acquire</source>
        <translation>Exporter pendant l'acquisition</translation>
    </message>
    <message>
        <source>RGB</source>
        <translation>RGB</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>X :</source>
        <translation>X :</translation>
    </message>
    <message>
        <source>Y :</source>
        <translation>Y :</translation>
    </message>
    <message>
        <source>Count :</source>
        <translation>Nombre :</translation>
    </message>
    <message>
        <source>Min :</source>
        <translation>Min. :</translation>
    </message>
    <message>
        <source>Mean :</source>
        <translation>Moyenne :</translation>
    </message>
    <message>
        <source>Max :</source>
        <translation>Max. :</translation>
    </message>
    <message>
        <source>StdDev :</source>
        <translation>Écart type :</translation>
    </message>
    <message>
        <source>SNR :</source>
        <translation>RSB :</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
</context>
<context>
    <name>ROIManager</name>
    <message>
        <source>Full Size</source>
        <translation>Pleine taille</translation>
    </message>
    <message>
        <source>1/2</source>
        <translation>1/2</translation>
    </message>
    <message>
        <source>1/4</source>
        <translation>1/4</translation>
    </message>
    <message>
        <source>1/8</source>
        <translation>1/8</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Unique</translation>
    </message>
    <message>
        <source>Multi</source>
        <translation>Multiple</translation>
    </message>
    <message>
        <source>Set ROI </source>
        <translation>Réglage de la ROI </translation>
    </message>
    <message>
        <source>Set ROI Full</source>
        <translation>Réglage de la ROI en pleine taille</translation>
    </message>
    <message>
        <source>MultiROI</source>
        <translation>ROI multiples</translation>
    </message>
    <message>
        <source>It can support to select no more than 256 ROIs!</source>
        <translation>Vous pouvez sélectionner 256 ROI au maximum !</translation>
    </message>
    <message>
        <source>The ROIs you selected are overlapped!</source>
        <translation>Les ROI sélectionnées se chevauchent !</translation>
    </message>
</context>
<context>
    <name>ROIUI</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Preset :</source>
        <translation>Préréglage :</translation>
    </message>
    <message>
        <source>Manual :</source>
        <translation>Manuel :</translation>
    </message>
    <message>
        <source>Fast ROI</source>
        <translation>ROI rapide</translation>
    </message>
    <message>
        <source>Set ROI</source>
        <translation>Définir la ROI</translation>
    </message>
    <message>
        <source>StartX :</source>
        <translation>Début X :</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>StartY :</source>
        <translation>Début Y :</translation>
    </message>
    <message>
        <source>Width :</source>
        <translation>Largeur :</translation>
    </message>
    <message>
        <source>320</source>
        <translation>320</translation>
    </message>
    <message>
        <source>Height :</source>
        <translation>Hauteur :</translation>
    </message>
    <message>
        <source>Set Full</source>
        <translation>Pleine taille</translation>
    </message>
</context>
<context>
    <name>RegionSelectionUI</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Region :</source>
        <translation>Région :</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tout</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Polygon</source>
        <translation>Polygone</translation>
    </message>
    <message>
        <source>Restart Counting</source>
        <translation>Recommencer le comptage</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Drag over the image on the right to draw a rectangle, or click at two of its corners.</source>
        <translation>Faites glisser sur l'image de droite pour tracer un rectangle, ou cliquez sur deux de ses coins.</translation>
    </message>
    <message>
        <source>Drag around an area of the image on the right, or click, move around it and click again.</source>
        <translation>Faites glisser autour d'une zone de l'image de droite, ou cliquez, faites le tour de la zone et cliquez à nouveau.</translation>
    </message>
</context>
<context>
    <name>ReportConfigManager</name>
    <message>
        <source>Project Name :</source>
        <translation>Nom du projet :</translation>
    </message>
    <message>
        <source>Sample Name :</source>
        <translation>Nom de l'échantillon :</translation>
    </message>
    <message>
        <source>User Name :</source>
        <translation>Nom d'utilisateur :</translation>
    </message>
    <message>
        <source>Notes :</source>
        <translation>Notes :</translation>
    </message>
</context>
<context>
    <name>ReportUI</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Report Templates :</source>
        <translation>Modèles de rapport :</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Charger</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Contenu</translation>
    </message>
    <message>
        <source>Project Name :</source>
        <translation>Nom du projet :</translation>
    </message>
    <message>
        <source>Sample Name :</source>
        <translation>Nom de l'échantillon :</translation>
    </message>
    <message>
        <source>User Name :</source>
        <translation>Nom d'utilisateur :</translation>
    </message>
    <message>
        <source>Notes :</source>
        <translation>Notes :</translation>
    </message>
    <message>
        <source>Image Name :</source>
        <translation>Nom de l'image :</translation>
    </message>
    <message>
        <source>Image Information</source>
        <translation>Informations sur l'image</translation>
    </message>
    <message>
        <source>Measure Data</source>
        <translation>Données de mesure</translation>
    </message>
    <message>
        <source>Class Counting</source>
        <translation>Comptage par classe</translation>
    </message>
    <message>
        <source>Export Report</source>
        <translation>Exporter le rapport</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Report_1Image</source>
        <translation>Rapport_1image</translation>
    </message>
</context>
<context>
    <name>RollingScanUI</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Status :</source>
        <translation>État :</translation>
    </message>
    <message>
        <source>Line Time Delay :</source>
        <translation>Délai de ligne :</translation>
    </message>
    <message>
        <source>Slit Height :</source>
        <translation>Hauteur de fente :</translation>
    </message>
    <message>
        <source>Rolling Speed :</source>
        <translation>Vitesse de défilement :</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>µs/row</source>
        <translation>µs/ligne</translation>
    </message>
    <message>
        <source>Readout Direction :</source>
        <translation>Sens de lecture :</translation>
    </message>
    <message>
        <source>Readout Direction Reset :</source>
        <translation>Réinitialisation du sens de lecture :</translation>
    </message>
</context>
<context>
    <name>RulerUI</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Show Ruler</source>
        <translation>Afficher la règle</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Graphics</source>
        <translation>Graphiques</translation>
    </message>
    <message>
        <source>Unit Interval</source>
        <translation>Intervalle d'unité</translation>
    </message>
    <message>
        <source>Ruler Height</source>
        <translation>Hauteur de la règle</translation>
    </message>
    <message>
        <source>Ruler Width</source>
        <translation>Largeur de la règle</translation>
    </message>
    <message>
        <source>Ruler Color</source>
        <translation>Couleur de la règle</translation>
    </message>
    <message>
        <source>Ruler Font</source>
        <translation>Police de la règle</translation>
    </message>
    <message>
        <source>No Background</source>
        <translation>Sans fond</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Couleur de fond</translation>
    </message>
</context>
<context>
    <name>SaveAsUI</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Save To</source>
        <translation>Enregistrer dans</translation>
    </message>
    <message>
        <source>To RAM</source>
        <translation>Vers la RAM</translation>
    </message>
    <message>
        <source>To Disk</source>
        <translation>Vers le disque</translation>
    </message>
    <message>
        <source>Frames per Stack :</source>
        <translation>Images par pile :</translation>
    </message>
    <message>
        <source>RAM Buffer :</source>
        <translation>Tampon RAM :</translation>
    </message>
    <message>
        <source>Acquire Buffer Capacity :</source>
        <translation>Tampon d'acquisition :</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Acquire Buffer Status :</source>
        <translation>État du tampon d'acquisition :</translation>
    </message>
    <message>
        <source>Write Buffer Capacity :</source>
        <translation>Tampon d'écriture :</translation>
    </message>
    <message>
        <source>Write Buffer Status :</source>
        <translation>État du tampon d'écriture :</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>fr.</source>
        <translation>im.</translation>
    </message>
</context>
<context>
    <name>ScaleUI</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Show Scale</source>
        <translation>Barre d'échelle</translation>
    </message>
    <message>
        <source>Apply to All</source>
        <translation>Appliquer à tous</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Barre d'échelle</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>Align</source>
        <translation>Alignement</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientation</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Longueur</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>Précision</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Forme</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Couleur du texte</translation>
    </message>
    <message>
        <source>Text Font</source>
        <translation>Police du texte</translation>
    </message>
    <message>
        <source>Border Color</source>
        <translation>Couleur de bordure</translation>
    </message>
    <message>
        <source>Border Width</source>
        <translation>Épaisseur de bordure</translation>
    </message>
    <message>
        <source>No Background</source>
        <translation>Sans fond</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Couleur de fond</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Bas</translation>
    </message>
</context>
<context>
    <name>SettingsHub</name>
    <message>
        <source>Save image</source>
        <translation>Enregistrer l'image</translation>
    </message>
    <message>
        <source>Please select file</source>
        <translation>Veuillez choisir un fichier</translation>
    </message>
    <message>
        <source>Convert to CSV</source>
        <translation>Convertir en CSV</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Modify DPI</source>
        <translation>Modifier le DPI</translation>
    </message>
    <message>
        <source>Target DPI :</source>
        <translation>DPI cible :</translation>
    </message>
</context>
<context>
    <name>SheetWriter</name>
    <message>
        <source>Report</source>
        <translation>Rapport</translation>
    </message>
    <message>
        <source>Image Information</source>
        <translation>Informations sur l'image</translation>
    </message>
    <message>
        <source>Measure Data</source>
        <translation>Données de mesure</translation>
    </message>
    <message>
        <source>Class Counting</source>
        <translation>Comptage par classe</translation>
    </message>
    <message>
        <source>Report_</source>
        <translation>Rapport_</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>Impossible d'écrire le fichier %1.</translation>
    </message>
    <message>
        <source>The report could not be printed.</source>
        <translation>Le rapport n'a pas pu être imprimé.</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tout</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Le dossier %1 n'existe pas.</translation>
    </message>
    <message>
        <source>The report template %1 cannot be read.</source>
        <translation>Le modèle de rapport %1 est illisible.</translation>
    </message>
    <message>
        <source>These reports could not be written:
%1</source>
        <translation>Ces rapports n'ont pas pu être écrits :
%1</translation>
    </message>
</context>
<context>
    <name>ShellFrame</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>No Camera</source>
        <translation>Aucune caméra</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Spectre</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>Tool Properties</source>
        <translation>Outils</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Rapport</translation>
    </message>
    <message>
        <source>File Preview</source>
        <translation>Aperçu des fichiers</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>VID</source>
        <translation>VID</translation>
    </message>
    <message>
        <source>PID</source>
        <translation>PID</translation>
    </message>
    <message>
        <source>Firmware Serial No.</source>
        <translation>N° de série du firmware</translation>
    </message>
    <message>
        <source>SN</source>
        <translation>SN</translation>
    </message>
    <message>
        <source>SDK Serial No.</source>
        <translation>N° de série du SDK</translation>
    </message>
    <message>
        <source>Histogram(Live)</source>
        <translation>Histogramme (direct)</translation>
    </message>
</context>
<context>
    <name>ShotPipeline</name>
    <message>
        <source>Image Stitching(Live)</source>
        <translation>Assemblage d'images (direct)</translation>
    </message>
    <message>
        <source>EDF(Live)</source>
        <translation>EDF (direct)</translation>
    </message>
    <message>
        <source>The memory resources is too high, can not to process image stitching!</source>
        <translation>Mémoire insuffisante pour l'assemblage d'images !</translation>
    </message>
    <message>
        <source>The memory resources is too high, can not to process EDF!</source>
        <translation>Mémoire insuffisante pour l'EDF !</translation>
    </message>
    <message>
        <source>Please control the exposure time within 50MS and slowly move the stage!</source>
        <translation>Veuillez maintenir le temps d'exposition sous 50 ms et déplacer la platine lentement !</translation>
    </message>
    <message>
        <source>Save Success.</source>
        <translation>Enregistré avec succès.</translation>
    </message>
    <message>
        <source>The memory usage is too high.(Memory&gt;Free Memory or Memory Usage&gt;85%)</source>
        <translation>L'utilisation de la mémoire est trop élevée. (Mémoire &gt; mémoire libre ou utilisation &gt; 85%)</translation>
    </message>
    <message>
        <source>Continuing with image stitching may cause the software to exit abnormally.</source>
        <translation>Poursuivre l'assemblage d'images peut provoquer un arrêt anormal du logiciel.</translation>
    </message>
    <message>
        <source>Suggestion:</source>
        <translation>Suggestion :</translation>
    </message>
    <message>
        <source>1.Click the 'Save' button to save the stitched image.</source>
        <translation>1. Cliquez sur le bouton « Enregistrer » pour enregistrer l'image assemblée.</translation>
    </message>
    <message>
        <source>2.Close other running software to free up memory.</source>
        <translation>2. Fermez les autres logiciels en cours d'exécution pour libérer de la mémoire.</translation>
    </message>
    <message>
        <source>Succeed</source>
        <translation>Réussi</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Échec</translation>
    </message>
    <message>
        <source>The frame (%1 x %2) is too small for %3 pyramid layers: each side needs at least %4 pixels.</source>
        <translation>L'image (%1 x %2) est trop petite pour %3 niveaux de pyramide : chaque côté doit compter au moins %4 pixels.</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>An instance has already been running. Do you want to kill process?</source>
        <translation>Une instance est déjà en cours d'exécution. Voulez-vous arrêter ce processus ?</translation>
    </message>
</context>
<context>
    <name>Spectrum2DDrawFrameBase</name>
    <message>
        <source>Counts</source>
        <translation>Coups</translation>
    </message>
    <message>
        <source>Pos : </source>
        <translation>Pos. : </translation>
    </message>
    <message>
        <source>Value : </source>
        <translation>Valeur : </translation>
    </message>
</context>
<context>
    <name>Spectrum3DDrawViewBase</name>
    <message>
        <source>Pixel Number</source>
        <translation>Numéro de pixel</translation>
    </message>
    <message>
        <source>Series Position</source>
        <translation>Position dans la série</translation>
    </message>
    <message>
        <source>Counts</source>
        <translation>Coups</translation>
    </message>
</context>
<context>
    <name>SpectrumFocusUI</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Focus Assistance</source>
        <translation>Aide à la mise au point</translation>
    </message>
    <message>
        <source>Crosshair Lines</source>
        <translation>Lignes de réticule</translation>
    </message>
    <message>
        <source>Threshold :</source>
        <translation>Seuil :</translation>
    </message>
    <message>
        <source>50</source>
        <translation>50</translation>
    </message>
    <message>
        <source>Spectral Selection</source>
        <translation>Sélection spectrale</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tout</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>Measurement Position :</source>
        <translation>Position de mesure :</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
</context>
<context>
    <name>SpectrumInfoItem</name>
    <message>
        <source>Width :</source>
        <translation>Largeur :</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>Pixels</translation>
    </message>
</context>
<context>
    <name>SpectrumPropertyUI</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Global</source>
        <translation>Global</translation>
    </message>
    <message>
        <source>The Proportion of Blank Space above the Spectral Line</source>
        <translation>Proportion d'espace libre au-dessus de la raie spectrale</translation>
    </message>
    <message>
        <source>Spectral Line Property</source>
        <translation>Propriétés de la raie spectrale</translation>
    </message>
    <message>
        <source>Spectral Line Color</source>
        <translation>Couleur de la raie spectrale</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Couleur de fond</translation>
    </message>
    <message>
        <source>Line Style</source>
        <translation>Style de ligne</translation>
    </message>
    <message>
        <source>Line Width</source>
        <translation>Épaisseur de ligne</translation>
    </message>
    <message>
        <source>Peak Property</source>
        <translation>Propriétés des pics</translation>
    </message>
    <message>
        <source>Peak Size</source>
        <translation>Taille des pics</translation>
    </message>
    <message>
        <source>Peak Color</source>
        <translation>Couleur des pics</translation>
    </message>
    <message>
        <source>Spectral Focusing</source>
        <translation>Focalisation spectrale</translation>
    </message>
    <message>
        <source>Text Font</source>
        <translation>Police du texte</translation>
    </message>
</context>
<context>
    <name>SpectrumPropertyUIManager</name>
    <message>
        <source>Solid Line</source>
        <translation>Ligne continue</translation>
    </message>
    <message>
        <source>Dash Line</source>
        <translation>Ligne tiretée</translation>
    </message>
    <message>
        <source>Dot Line</source>
        <translation>Ligne pointillée</translation>
    </message>
    <message>
        <source>DashDot Line</source>
        <translation>Ligne tiret-point</translation>
    </message>
    <message>
        <source>DashDotDot Line</source>
        <translation>Ligne tiret-point-point</translation>
    </message>
</context>
<context>
    <name>SpectrumSaveManager</name>
    <message>
        <source>Pixel Value</source>
        <translation>Valeur de pixel</translation>
    </message>
    <message>
        <source>Reserved</source>
        <translation>Réservé</translation>
    </message>
</context>
<context>
    <name>SpectrumSaveUI</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Number :</source>
        <translation>Nombre :</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>TIF</source>
        <translation>TIF</translation>
    </message>
    <message>
        <source>CSV</source>
        <translation>CSV</translation>
    </message>
    <message>
        <source>Subtract Background</source>
        <translation>Soustraction du fond</translation>
    </message>
    <message>
        <source>Background :</source>
        <translation>Fond :</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Reference :</source>
        <translation>Référence :</translation>
    </message>
    <message>
        <source>Choose open path</source>
        <translation>Choisir le chemin d'ouverture</translation>
    </message>
</context>
<context>
    <name>SpectrumStitchUI</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>File :</source>
        <translation>Fichier :</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Overlap Width :</source>
        <translation>Largeur de recouvrement :</translation>
    </message>
    <message>
        <source>Overlap Data Ratio :</source>
        <translation>Part des données de recouvrement :</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Step and Glue</source>
        <translation>Assemblage</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Chemin</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>Ratio</translation>
    </message>
    <message>
        <source>Open SPE File</source>
        <translation>Ouvrir un fichier SPE</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>The spectra could not be joined: every listed file must be a readable spectrum and each overlap width must fit both spectra it joins.</source>
        <translation>Les spectres n'ont pas pu être raccordés : chaque fichier de la liste doit être un spectre lisible et chaque largeur de recouvrement doit tenir dans les deux spectres qu'elle raccorde.</translation>
    </message>
</context>
<context>
    <name>SpectrumView</name>
    <message>
        <source>Gray</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Pixel Number</source>
        <translation>Numéro de pixel</translation>
    </message>
</context>
<context>
    <name>SpectrumZoomUI</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
</context>
<context>
    <name>StainPicker</name>
    <message>
        <source>Palette</source>
        <translation>Palette</translation>
    </message>
    <message>
        <source>Fluorescence</source>
        <translation>Fluorescence</translation>
    </message>
    <message>
        <source>Add New Dye Type</source>
        <translation>Ajouter un type de colorant</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Mode :</source>
        <translation>Mode :</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>     Color :</source>
        <translation>     Couleur :</translation>
    </message>
    <message>
        <source>Current :</source>
        <translation>Actuelle :</translation>
    </message>
    <message>
        <source>RGB(255, 255, 255)</source>
        <translation>RGB(255, 255, 255)</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>Choisir la couleur</translation>
    </message>
    <message>
        <source>Add To New Dye</source>
        <translation>Créer un colorant</translation>
    </message>
    <message>
        <source>Type :</source>
        <translation>Type :</translation>
    </message>
    <message>
        <source>New Dye :</source>
        <translation>Nouveau colorant :</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>StitchUI</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Stitching(Live)</source>
        <translation>Assemblage (direct)</translation>
    </message>
    <message>
        <source>Speed :</source>
        <translation>Vitesse :</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Background Color :</source>
        <translation>Couleur de fond :</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Size :</source>
        <translation>Taille :</translation>
    </message>
    <message>
        <source>Memory :</source>
        <translation>Mémoire :</translation>
    </message>
    <message>
        <source>Free Memory :</source>
        <translation>Mémoire libre :</translation>
    </message>
    <message>
        <source>Memory Usage :</source>
        <translation>Utilisation de la mémoire :</translation>
    </message>
    <message>
        <source>High Speed</source>
        <translation>Grande vitesse</translation>
    </message>
    <message>
        <source>High Quality</source>
        <translation>Haute qualité</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
</context>
<context>
    <name>StringEditDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>SubtractBackgroudUI</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Subtract Background</source>
        <translation>Soustraction du fond</translation>
    </message>
    <message>
        <source>Background Image : </source>
        <translation>Image de fond : </translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Reference Image :</source>
        <translation>Image de référence :</translation>
    </message>
    <message>
        <source>TIFF Files(*.tif *.tiff)</source>
        <translation>Fichiers TIFF(*.tif *.tiff)</translation>
    </message>
    <message>
        <source>HVR Files(*.hvr)</source>
        <translation>Fichiers HVR(*.hvr)</translation>
    </message>
    <message>
        <source>Choose open path</source>
        <translation>Choisir le chemin d'ouverture</translation>
    </message>
</context>
<context>
    <name>TemperatureMonitoringUI</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Temps</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>save</source>
        <translation>Enregistrer</translation>
    </message>
</context>
<context>
    <name>TemperatureUI</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>TEC</source>
        <translation>TEC</translation>
    </message>
    <message>
        <source>Cooler Temp :</source>
        <translation>Consigne :</translation>
    </message>
    <message>
        <source>℃</source>
        <translation>℃</translation>
    </message>
    <message>
        <source>Current :</source>
        <translation>Actuelle :</translation>
    </message>
    <message>
        <source>Fan Status</source>
        <translation>État du ventilateur</translation>
    </message>
    <message>
        <source>Fan Status :</source>
        <translation>Ventilateur :</translation>
    </message>
    <message>
        <source>Water Cooling</source>
        <translation>Refroidissement par eau</translation>
    </message>
    <message>
        <source>Please make sure that water circulator is working normally,otherwise the fan will be reopened to avoid to burn the camera after several minutes.</source>
        <translation>Vérifiez que le circulateur d'eau fonctionne normalement ; sinon, le ventilateur sera remis en marche après quelques minutes pour éviter d'endommager la caméra.</translation>
    </message>
    <message>
        <source>Set </source>
        <translation>Réglage </translation>
    </message>
    <message>
        <source>Fan Status </source>
        <translation>état du ventilateur </translation>
    </message>
    <message>
        <source>To </source>
        <translation>sur </translation>
    </message>
    <message>
        <source>Tec Status</source>
        <translation>État du TEC</translation>
    </message>
    <message>
        <source>Please confirm whether to place the camera in the vacuum chamber</source>
        <translation>Veuillez confirmer le placement de la caméra dans la chambre à vide</translation>
    </message>
    <message>
        <source>Temperature Control</source>
        <translation>Régulation de température</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>There is a risk of fogging.</source>
        <translation>Il existe un risque de buée.</translation>
    </message>
    <message>
        <source>Temperature Alarm</source>
        <translation>Alarme de température</translation>
    </message>
    <message>
        <source>Camera temperature is too high. Please check the environment around the camera and shut down the camera as soon as possible!</source>
        <translation>La température de la caméra est trop élevée. Vérifiez l'environnement de la caméra et éteignez-la dès que possible !</translation>
    </message>
</context>
<context>
    <name>TemplateReportUI</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Report Templates :</source>
        <translation>Modèles de rapport :</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Export Report</source>
        <translation>Exporter le rapport</translation>
    </message>
    <message>
        <source>Batch Export</source>
        <translation>Exportation par lots</translation>
    </message>
    <message>
        <source>Image Name :</source>
        <translation>Nom de l'image :</translation>
    </message>
    <message>
        <source>Batch export </source>
        <translation>Exportation par lots </translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Default template cannot be deleted.</source>
        <translation>Le modèle par défaut ne peut pas être supprimé.</translation>
    </message>
    <message>
        <source>Report_</source>
        <translation>Rapport_</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>Impossible d'écrire le fichier %1.</translation>
    </message>
</context>
<context>
    <name>TextEditDialog</name>
    <message>
        <source>Text Color</source>
        <translation>Couleur du texte</translation>
    </message>
    <message>
        <source>Text Font</source>
        <translation>Police du texte</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Taille de police</translation>
    </message>
    <message>
        <source>Text Edit</source>
        <translation>Modifier le texte</translation>
    </message>
</context>
<context>
    <name>TimeLapseUI</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Time-Lapse Photography</source>
        <translation>Time-lapse</translation>
    </message>
    <message>
        <source>Interval Time :</source>
        <translation>Intervalle :</translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Capture as Frames</source>
        <translation>Capturer en images</translation>
    </message>
    <message>
        <source>Record as Video</source>
        <translation>Enregistrer en vidéo</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
</context>
<context>
    <name>TitleBar</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Are you sure to close the window?</source>
        <translation>Voulez-vous vraiment fermer la fenêtre ?</translation>
    </message>
</context>
<context>
    <name>TriggerManager</name>
    <message>
        <source>Internal</source>
        <translation>Interne</translation>
    </message>
    <message>
        <source>Standard(Overlap)</source>
        <translation>Standard (avec recouvrement)</translation>
    </message>
    <message>
        <source>Standard(Non-Overlap)</source>
        <translation>Standard (sans recouvrement)</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Synchronization</source>
        <translation>Synchronisation</translation>
    </message>
    <message>
        <source>Global</source>
        <translation>Global</translation>
    </message>
    <message>
        <source>CC1</source>
        <translation>CC1</translation>
    </message>
    <message>
        <source>Software Trigger</source>
        <translation>Logiciel</translation>
    </message>
</context>
<context>
    <name>TriggerOutUI</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Port :</source>
        <translation>Port :</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>Expose Out Mode :</source>
        <translation>Mode de sortie :</translation>
    </message>
    <message>
        <source>Trigger Ready</source>
        <translation>Déclencheur prêt</translation>
    </message>
    <message>
        <source>Edge :</source>
        <translation>Front :</translation>
    </message>
    <message>
        <source>Rising</source>
        <translation>Montant</translation>
    </message>
    <message>
        <source>Falling</source>
        <translation>Descendant</translation>
    </message>
    <message>
        <source>Delay :</source>
        <translation>Délai :</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>μs</source>
        <translation>μs</translation>
    </message>
    <message>
        <source>Width :</source>
        <translation>Largeur :</translation>
    </message>
    <message>
        <source>Set </source>
        <translation>Réglage </translation>
    </message>
    <message>
        <source>To </source>
        <translation>sur </translation>
    </message>
    <message>
        <source>Trigger Output Port </source>
        <translation>port de sortie de déclenchement </translation>
    </message>
    <message>
        <source>Trigger Output Kind </source>
        <translation>type de sortie de déclenchement </translation>
    </message>
    <message>
        <source>Trigger Output Edge </source>
        <translation>front de sortie de déclenchement </translation>
    </message>
</context>
<context>
    <name>TriggerUI</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Trigger Mode :</source>
        <translation>Mode :</translation>
    </message>
    <message>
        <source>Snap</source>
        <translation>Déclencher</translation>
    </message>
    <message>
        <source>Trigger Level Select :</source>
        <translation>Niveau de déclenchement :</translation>
    </message>
    <message>
        <source>Frames/Signal :</source>
        <translation>Images/signal :</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Exposure :</source>
        <translation>Exposition :</translation>
    </message>
    <message>
        <source>Timed</source>
        <translation>Temporisée</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>Edge :</source>
        <translation>Front :</translation>
    </message>
    <message>
        <source>Falling</source>
        <translation>Descendant</translation>
    </message>
    <message>
        <source>Rising</source>
        <translation>Montant</translation>
    </message>
    <message>
        <source>Exposure Delay :</source>
        <translation>Délai :</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>μs</source>
        <translation>μs</translation>
    </message>
    <message>
        <source>Signal Filter :</source>
        <translation>Filtre de signal :</translation>
    </message>
    <message>
        <source>Set </source>
        <translation>Réglage </translation>
    </message>
    <message>
        <source>To </source>
        <translation>sur </translation>
    </message>
    <message>
        <source>Trigger Mode </source>
        <translation>mode de déclenchement </translation>
    </message>
    <message>
        <source>Exposure Mode </source>
        <translation>mode d'exposition </translation>
    </message>
    <message>
        <source>Edge </source>
        <translation>front </translation>
    </message>
</context>
<context>
    <name>VantorAutoExposureConfigDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogue</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Exposure Time (Priority)</source>
        <translation>Temps d'exposition (priorité)</translation>
    </message>
    <message>
        <source>Gain (Priority)</source>
        <translation>Gain (priorité)</translation>
    </message>
    <message>
        <source>Maximum Exposure Time :</source>
        <translation>Temps d'exposition max. :</translation>
    </message>
    <message>
        <source>Range : [1, 500]ms</source>
        <translation>Plage : [1, 500]ms</translation>
    </message>
    <message>
        <source>Maximum Gain :</source>
        <translation>Gain max. :</translation>
    </message>
    <message>
        <source>Metering Level :</source>
        <translation>Niveau de mesure :</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Targeting Level :</source>
        <translation>Niveau cible :</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Auto Exposure Config</source>
        <translation>Configuration de l'exposition auto</translation>
    </message>
    <message>
        <source>Range :</source>
        <translation>Plage :</translation>
    </message>
    <message>
        <source>Range : [</source>
        <translation>Plage : [</translation>
    </message>
</context>
<context>
    <name>VideoConfigDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogue</translation>
    </message>
    <message>
        <source>Encoder :</source>
        <translation>Encodeur :</translation>
    </message>
    <message>
        <source>Playback Rate</source>
        <translation>Vitesse de lecture</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Video Config</source>
        <translation>Configuration vidéo</translation>
    </message>
</context>
<context>
    <name>VideoRecordManager</name>
    <message>
        <source>Full Frame(No Compression)</source>
        <translation>Image complète (sans compression)</translation>
    </message>
    <message>
        <source>MPEG-4</source>
        <translation>MPEG-4</translation>
    </message>
</context>
<context>
    <name>VideoRecordUI</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Video Record</source>
        <translation>Enregistrement vidéo</translation>
    </message>
    <message>
        <source>Format :</source>
        <translation>Format :</translation>
    </message>
    <message>
        <source>AVI</source>
        <translation>AVI</translation>
    </message>
    <message>
        <source>MP4</source>
        <translation>MP4</translation>
    </message>
    <message>
        <source>WMA</source>
        <translation>WMA</translation>
    </message>
    <message>
        <source>MOV</source>
        <translation>MOV</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Auto Stop</source>
        <translation>Arrêt auto</translation>
    </message>
    <message>
        <source>F11</source>
        <translation>F11</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Voice Record</source>
        <translation>Enregistrement audio</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
</context>
<context>
    <name>ViewRegistry</name>
    <message>
        <source>Camera</source>
        <translation>Caméra</translation>
    </message>
    <message>
        <source>Adjustment(Live)</source>
        <translation>Réglages (direct)</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Matériel</translation>
    </message>
    <message>
        <source>Acquisition</source>
        <translation>Acquisition</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Process</source>
        <translation>Traitement</translation>
    </message>
    <message>
        <source>Automatic Counting</source>
        <translation>Comptage auto</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>Tool Properties</source>
        <translation>Outils</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Rapport</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Données</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Spectre</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Visible</source>
        <translation>Visible</translation>
    </message>
</context>
<context>
    <name>ViewToolBar</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Tool Bar</source>
        <translation>Barre d'outils</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Ajuster</translation>
    </message>
    <message>
        <source>1 : 1</source>
        <translation>1 : 1</translation>
    </message>
    <message>
        <source>Black Background</source>
        <translation>Fond noir</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>Horizontal Flip</source>
        <translation>Retournement horizontal</translation>
    </message>
    <message>
        <source>Vertical Flip</source>
        <translation>Retournement vertical</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>Save Image As...</source>
        <translation>Enregistrer l'image sous...</translation>
    </message>
    <message>
        <source>Image Crop</source>
        <translation>Recadrer l'image</translation>
    </message>
    <message>
        <source>Image Info</source>
        <translation>Infos image</translation>
    </message>
    <message>
        <source>Close Compare</source>
        <translation>Fermer la comparaison</translation>
    </message>
</context>
<context>
    <name>WaveDesk</name>
    <message>
        <source>Frame</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>Counts</source>
        <translation>Coups</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>StdDev</source>
        <translation>Écart type</translation>
    </message>
    <message>
        <source>SNR</source>
        <translation>RSB</translation>
    </message>
    <message>
        <source>save</source>
        <translation>Enregistrer</translation>
    </message>
</context>
<context>
    <name>WhiteBalanceUI</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Auto White Balance</source>
        <translation>Balance des blancs auto</translation>
    </message>
    <message>
        <source>Area White Balance</source>
        <translation>Balance des blancs par zone</translation>
    </message>
    <message>
        <source>Red :</source>
        <translation>Rouge :</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Green :</source>
        <translation>Vert :</translation>
    </message>
    <message>
        <source>Blue :</source>
        <translation>Bleu :</translation>
    </message>
    <message>
        <source>CCT :</source>
        <translation>Temp. couleur :</translation>
    </message>
    <message>
        <source>Black Balance</source>
        <translation>Balance des noirs</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
</context>
<context>
    <name>WidgetSwitchUI</name>
    <message>
        <source>Show File Directory</source>
        <translation>Afficher le dossier des fichiers</translation>
    </message>
    <message>
        <source>Modify DPI</source>
        <translation>Modifier le DPI</translation>
    </message>
    <message>
        <source>Convert to CSV</source>
        <translation>Convertir en CSV</translation>
    </message>
    <message>
        <source>Batch Processing</source>
        <translation>Traitement par lots</translation>
    </message>
</context>
<context>
    <name>ZoomUI</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>1 : 1</source>
        <translation>1 : 1</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Ajuster</translation>
    </message>
</context>
</TS>